#pragma once

#include "core/drawing.h"
#include "core/tick.h"
#include "runtime/random.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vornalit {

class BoundField;

// The program's one window. It is also the host of every tick: the two bound fields and the
// result list are what RunTick reads and writes.
class MainForm : public QWidget, public TickHost {
    Q_OBJECT

public:
    explicit MainForm(QWidget* parent = nullptr);

    IntervalKind intervalKind() const;

    std::string GetBoundText(int field) const override;
    void SetBoundText(int field, const std::string& text) override;
    void RemoveFirstRow() override;
    void AppendRow(const std::string& text) override;

public slots:
    void chooseKind(int index);
    void switchDrawing(int index);
    void drawNextNumber();

private:
    void createTitle();
    void createKindFrame();
    void createButtons();
    void createResultList();
    void createPictures();
    void createBoundRow();
    void createTaskTexts();
    void createFailureLine();
    void setTabOrderAsIndexed();
    void load();

    void ShowBoundFields();
    void showTickFailure(const QString& message);
    BoundField* boundField(int field) const;

    std::array<QLabel*, 3> Label1{};
    std::array<BoundField*, 2> Text2{};
    std::array<QPlainTextEdit*, 2> Text1{};
    std::array<QRadioButton*, 4> Option1{};
    std::array<QPushButton*, 2> Command1{};
    std::array<QLabel*, 4> Picture2{};
    QGroupBox* Frame1 = nullptr;
    QListWidget* List1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* failureLine_ = nullptr;

    IntervalKind intervalKind_ = IntervalKind::KindBelow;
    RandomGenerator random_;
};

}  // namespace vornalit
