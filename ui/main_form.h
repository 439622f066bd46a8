#pragma once

#include "core/drawing.h"
#include "form/language.h"
#include "form/main_form_handlers.h"

#include <QWidget>

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace vornalit {

class BoundField;
class ScreenFitting;
struct ControlDescription;

// The program's one window, built from the window description; its handlers are the shared ones,
// and its controls are what they work on.
class MainForm : public QWidget, public FormControls {
    Q_OBJECT

public:
    // The window in the language, Bulgarian unless told otherwise, set up as the presets say.
    explicit MainForm(const Language& language = originalLanguage(), Presets presets = {}, QWidget* parent = nullptr);

    IntervalKind intervalKind() const;
    // One tick of the timer.
    void drawNextNumber();

    // The window's zoom and full screen.
    ScreenFitting& fitting() const;

    std::string GetBoundText(int field) const override;
    void SetBoundText(int field, const std::string& text) override;
    void RemoveFirstRow() override;
    void AppendRow(const std::string& text) override;

    DecimalMark decimalMark() const override;
    bool boundBeingEdited() const override;
    void setCaption(std::string_view name, Text caption) override;
    void setControlVisible(std::string_view name, bool visible) override;
    void selectOption(int index) override;
    void showPictureOf(int index) override;
    void setDrawing(bool enabled) override;
    void showFailure(Text message) override;

private:
    template <typename Control>
    Control* placed(Control* control, std::string_view name);
    QWidget* controlNamed(std::string_view name) const;
    QString inLanguage(Text shown) const;
    QString captionOf(std::string_view name) const;

    void createTitle();
    void createKindFrame();
    void createButtons();
    void createResultList();
    void createPictures();
    void createBoundRow();
    void createTaskTexts();
    void createFailureLine();
    void setTabOrderAsIndexed();
    void layOut(double zoom, QPoint origin);
    void optionClicked(int index);
    BoundField* boundField(int field) const;
    void fitRow(QListWidgetItem* row) const;

    const Language& language_;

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

    int rollingRow_ = -1;  // the list's current row, held while a tick rolls the rows
    QSize rowSize_;        // the seven rows share the list's height, whatever the font's line height
    ScreenFitting* fitting_ = nullptr;

    MainFormHandlers handlers_;
};

}  // namespace vornalit
