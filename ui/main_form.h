#pragma once

#include "core/drawing.h"
#include "core/tick.h"
#include "core/tick_failure.h"
#include "runtime/random.h"

#include <QWidget>

#include <array>
#include <string_view>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vornalit {

class BoundField;
struct ControlDescription;

// The program's one window, built from the window description. It is also the host of every
// tick: the two bound fields and the result list are what RunTick reads and writes.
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
    template <typename Control>
    Control* placed(Control* control, std::string_view name);

    void createTitle();
    void createKindFrame();
    void createButtons();
    void createResultList();
    void createPictures();
    void createBoundRow();
    void createTaskTexts();
    void createFailureLine();
    void setTabOrderAsIndexed();
    void layOut(double zoom);
    void load();

    void ShowBoundFields();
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
    QLabel* failureLabel_ = nullptr;

    // Every control with its description, in the order of creation.
    std::vector<std::pair<QWidget*, const ControlDescription*>> controls_;

    IntervalKind intervalKind_ = IntervalKind::KindBelow;
    FailureLine failureLine_;
    RandomGenerator random_;
};

}  // namespace vornalit
