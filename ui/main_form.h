#pragma once

#include "core/drawing.h"
#include "form/language.h"
#include "form/presets.h"
#include "form/window_model.h"
#include "form/window_view.h"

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

// The program's one window, built from the window description: it forwards what the pupil does
// to the window's model and draws what the model says changed.
class MainForm : public QWidget, public WindowView {
    Q_OBJECT

public:
    // The window in the language, Bulgarian unless told otherwise, set up as the presets say.
    explicit MainForm(const Language& language = originalLanguage(), Presets presets = {}, QWidget* parent = nullptr);

    IntervalKind intervalKind() const;
    // One tick of the timer.
    void drawNextNumber();

    // The window's zoom and full screen.
    ScreenFitting& fitting() const;

    WindowModel& model();

    // The page's web address that sharing gives, empty for none.
    void setPageAddress(std::string address);
    // Opens the share tool over the window (also Ctrl+L): the window starts its sequence again,
    // paused, from the seed that the tool shares.
    void share();

    void showKind() override;
    void showBoundText(int field) override;
    void showRolledRow(const std::string& row) override;
    void showDrawing() override;
    void showFailure() override;
    void showLanguage() override;

protected:
    bool event(QEvent* event) override;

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
    void showPicture();
    void fitRow(QListWidgetItem* row) const;

    WindowModel model_;
    bool iconGiven_ = false;
    std::string pageAddress_;

    QLabel* title_ = nullptr;
    QGroupBox* kindFrame_ = nullptr;
    std::array<QRadioButton*, 4> kindOptions_{};
    QPushButton* showNumbersButton_ = nullptr;
    QPushButton* pauseButton_ = nullptr;
    QListWidget* numbersList_ = nullptr;
    QLabel* picture_ = nullptr;
    std::array<QLabel*, 4> diagrams_{};
    std::array<QLabel*, 2> boundLabels_{};
    std::array<BoundField*, 2> boundFields_{};
    QPlainTextEdit* taskStatement_ = nullptr;
    QPlainTextEdit* quotation_ = nullptr;
    QTimer* tickTimer_ = nullptr;
    QLabel* failureLabel_ = nullptr;

    // Every control with its description, in the order of creation.
    std::vector<std::pair<QWidget*, const ControlDescription*>> controls_;

    QSize rowSize_;  // the seven rows share the list's height, whatever the font's line height
    ScreenFitting* fitting_ = nullptr;
};

}  // namespace vornalit
