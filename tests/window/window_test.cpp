/*
 * Drives the real main window with clicks, keys, pastes and wheel turns and checks what its
 * controls, model and accessibility interfaces show afterwards. Most tests share a fixture that
 * holds a new form and finds controls by object name; the others build their own form because the
 * palette, the font configuration or the presets must be in place first. The form's timer draws
 * numbers by itself, so tests that need draws at known moments stop it and call drawNextNumber()
 * themselves, while others let the event loop run it. The newest number stands in the last of the
 * list's seven rows.
 */
#include "core/tick.h"
#include "form/build_settings.h"
#include "form/presets.h"
#include "form/task_texts.h"
#include "form/window_description.h"
#include "tests/helpers/scripted_random.h"
#include "tests/helpers/seeded_sequences.h"
#include "ui/main_form.h"
#include "ui/screen_fitting.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <tuple>

using namespace vornalit;

namespace {

// The form is a member, so each test starts from a newly built window: kind 0 chosen, bounds 50
// and 500, seven blank rows and the timer running. It stays hidden until a test calls show().
class WindowTest : public testing::Test {
protected:
    // Finds a control by object name and type. A mismatch is reported here by name, and null is
    // returned, so both must be right before the result is used.
    template <typename Control = QWidget>
    Control* control(const char* name)
    {
        auto* found = form.findChild<Control*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Index 0 is the lower bound and any other index the upper one; the model's boundText() and
    // writeBound() are called with the same 0 and 1.
    QLineEdit* field(int index) { return control<QLineEdit>(index == 0 ? "LowerBound" : "UpperBound"); }
    QListWidget* list() { return control<QListWidget>("NumbersList"); }
    QLabel* failureLine() { return control<QLabel>("FailureLine"); }

    QStringList rows()
    {
        QStringList texts;
        for (int row = 0; row < list()->count(); ++row) {
            texts << list()->item(row)->text();
        }
        return texts;
    }

    // Replaces a field's text by key events, so the field's limit applies as it does for a user;
    // writeBound() on the model goes round it. An empty text leaves the field empty, since only
    // the Delete key is sent.
    void type(const char* fieldName, const QString& text)
    {
        auto* edit = control<QLineEdit>(fieldName);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    void clickOption(int index)
    {
        QTest::mouseClick(control<QRadioButton>(kKindOptions.at(static_cast<std::size_t>(index)).data()),
                          Qt::LeftButton);
    }

    // Stops the window's own ticks, for tests that run the ticks themselves or look at the list.
    void holdTicks() { form.findChild<QTimer*>()->stop(); }

    static QString accessibleName(QWidget* widget)
    {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    }

    MainForm form;
};

// The expected places are given in twips, 15 to a pixel at 96 dpi. Integer division drops a
// remainder, so the arguments should be multiples of 15: 5895 gives 393 and 405 gives 27.
QRect twips(int left, int top, int width, int height)
{
    return {left / 15, top / 15, width / 15, height / 15};
}

}  // namespace

TEST_F(WindowTest, OpensAsTheWindowDescriptionHasIt)
{
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8(kWebAddress) + " Математика - случайни числа, вид интервал");
    // An equal minimum and maximum keep the user from resizing the window.
    EXPECT_EQ(form.minimumSize(), QSize(481, 424));
    EXPECT_EQ(form.maximumSize(), QSize(481, 424));
    EXPECT_FALSE(form.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 192, 255));
    // Two pixels off are allowed, since centring an odd width such as 481 in an even one has to
    // round.
    const QPoint offCentre = form.geometry().center() - form.screen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 2);

    // findChildren() also reaches the widgets inside the controls, such as a list's viewport, so
    // the font has to arrive there too.
    for (QWidget* child : form.findChildren<QWidget*>()) {
        EXPECT_EQ(child->font().families(), QStringList({"Liberation Serif", "Tinos", "Times New Roman"}))
            << child->objectName().toStdString();
        EXPECT_EQ(child->font().pointSize(), 12) << child->objectName().toStdString();
    }

    struct Placement {
        const char* name;
        QRect area;
        bool visible;
    };
    // Areas count from the parent widget, as geometry() does: BelowOption at twips 120, 300 lies
    // at pixels 8, 20 of its parent.
    const Placement placements[] = {
        {"Title", twips(600, 0, 5895, 375), true},
        {"LowerBoundLabel", twips(1320, 3600, 1815, 375), true},
        {"LowerBound", twips(3120, 3600, 615, 405), true},
        {"UpperBound", twips(4200, 3600, 615, 405), false},
        {"UpperBoundLabel", twips(4800, 3600, 1815, 375), false},
        {"KindFrame", twips(240, 360, 2295, 1575), true},
        {"BelowOption", twips(120, 300, 2055, 300), true},
        {"OutsideOption", twips(120, 1200, 2055, 300), true},
        {"ShowNumbersButton", twips(3000, 600, 1815, 375), true},
        {"PauseButton", twips(4920, 1080, 1815, 375), true},
        {"NumbersList", twips(240, 2040, 975, 2055), true},
        {"Picture", twips(1680, 2040, 4815, 1575), true},
        {"BelowDiagram", twips(5520, 1680, 975, 735), false},
        {"OutsideDiagram", twips(5880, 2040, 975, 735), false},
        {"TaskStatement", twips(120, 4200, 6975, 2055), true},
        {"Quotation", twips(600, 4680, 6735, 1815), false},
    };
    for (const Placement& placement : placements) {
        QWidget* widget = control(placement.name);
        EXPECT_EQ(widget->geometry(), placement.area) << placement.name;
        // isVisible() would be false for all of them while the form itself is hidden;
        // isVisibleTo() asks whether they would appear along with it.
        EXPECT_EQ(widget->isVisibleTo(&form), placement.visible) << placement.name;
    }
    EXPECT_EQ(control<QLabel>("Title")->text(), "Ворналит");
    EXPECT_EQ(control<QLabel>("Title")->palette().color(QPalette::Window), QColor(255, 192, 128));
    EXPECT_EQ(control<QRadioButton>("BetweenOption")->text(), "Между граници");
    EXPECT_EQ(control<QRadioButton>("BetweenOption")->palette().color(QPalette::Button), QColor(128, 128, 255));
    EXPECT_EQ(control<QGroupBox>("KindFrame")->title(), "Вид интервал");
    EXPECT_EQ(control<QPushButton>("ShowNumbersButton")->text(), "Изведи числа");
    EXPECT_EQ(control<QPushButton>("PauseButton")->text(), "Пауза");
}

TEST_F(WindowTest, StartsWithTheFirstKindChosenAndDrawing)
{
    EXPECT_EQ(form.intervalKind(), IntervalKind::KindBelow);
    for (int index = 0; index < 4; ++index) {
        EXPECT_EQ(control<QRadioButton>(kKindOptions.at(static_cast<std::size_t>(index)).data())->isChecked(),
                  index == 0);
    }
    EXPECT_EQ(control<QLabel>("LowerBoundLabel")->text(), "граница");
    EXPECT_EQ(control<QLabel>("UpperBoundLabel")->text(), "Горна граница");
    EXPECT_EQ(field(0)->text(), "50");
    EXPECT_EQ(field(1)->text(), "500");
    // Each row starts as a single space, so a last row that holds anything else tells that a tick
    // has drawn.
    EXPECT_EQ(rows(), QStringList(7, " "));
    auto* timer = form.findChild<QTimer*>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_TRUE(failureLine()->text().isEmpty());

    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.focusWidget(), control("TaskStatement"));
    EXPECT_FALSE(control("Quotation")->isVisible());
    // The first tick comes about 500 ms after the timer starts and fills only the last row, so the
    // first row is still blank afterwards. The 5000 ms leave room for a slow machine.
    EXPECT_TRUE(QTest::qWaitFor([this] { return rows().last() != " "; }, 5000)) << "the timer draws without a button";
    EXPECT_EQ(rows().first(), " ");
}

TEST_F(WindowTest, EachOptionSwitchesTheLabelsTheSecondFieldAndThePicture)
{
    holdTicks();
    struct Layout {
        int option;
        const char* lowerCaption;
        bool twoBounds;
    };
    // Every change of layout, and the kinds of one layout after each other (2 and 3, 0 and 1).
    for (const Layout& layout :
         {Layout{2, "Долна граница", true}, Layout{3, "Долна граница", true}, Layout{0, "граница", false},
          Layout{1, "граница", false}, Layout{1, "граница", false}, Layout{3, "Долна граница", true}}) {
        // Option 1 is also clicked while it is already chosen, which must change nothing. The
        // upper field keeps its 500 through hiding and showing.
        clickOption(layout.option);
        EXPECT_EQ(static_cast<int>(form.intervalKind()), layout.option);
        EXPECT_EQ(control<QLabel>("LowerBoundLabel")->text(), layout.lowerCaption);
        EXPECT_EQ(field(1)->isVisibleTo(&form), layout.twoBounds);
        EXPECT_EQ(control("UpperBoundLabel")->isVisibleTo(&form), layout.twoBounds);
        EXPECT_EQ(control<QLabel>("UpperBoundLabel")->text(), "Горна граница");
        EXPECT_EQ(field(1)->text(), "500");
        // Equal cache keys show that the visible picture shares the pixmap held by this kind's
        // hidden diagram, without comparing pixels.
        const QPixmap held = control<QLabel>(kDiagrams.at(static_cast<std::size_t>(layout.option)).data())->pixmap();
        EXPECT_EQ(control<QLabel>("Picture")->pixmap().cacheKey(), held.cacheKey());
    }
    EXPECT_EQ(rows(), QStringList(7, " ")) << "choosing a kind draws nothing";
}

TEST_F(WindowTest, WorksFromTheKeyboardInTheOrderOfTheTabIndexes)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Sends Tab to whichever widget has the focus at that moment and notes where it lands. With
    // one bound there are six stops, so the seventh press is back at the first; with two bounds
    // there are seven, and the round ends where it started.
    const auto tabbedThrough = [this] {
        QStringList names;
        for (int press = 0; press < 7; ++press) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    // Into the option group from either side lands on the chosen option, from the first moment.
    control("LowerBound")->setFocus();
    QTest::keyClick(control("LowerBound"), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "BelowOption");

    control("TaskStatement")->setFocus();
    // The four options count as one stop, taken by the chosen one.
    EXPECT_EQ(tabbedThrough(),
              QStringList({"BelowOption", "LowerBound", "NumbersList", "ShowNumbersButton", "PauseButton",
                           "TaskStatement", "BelowOption"}));

    // The arrows move through the options and choose them.
    QTest::keyClick(control("BelowOption"), Qt::Key_Down);
    EXPECT_EQ(form.intervalKind(), IntervalKind::KindAbove);
    QTest::keyClick(control("AboveOption"), Qt::Key_Down);
    EXPECT_EQ(form.intervalKind(), IntervalKind::KindBetween);
    // The focus starts on BetweenOption here, and the upper bound has joined the order because
    // this kind shows it.
    EXPECT_EQ(tabbedThrough(),
              QStringList({"LowerBound", "UpperBound", "NumbersList", "ShowNumbersButton", "PauseButton",
                           "TaskStatement", "BetweenOption"}));
}

TEST_F(WindowTest, TheButtonsPauseAndResumeTheTimer)
{
    auto* timer = form.findChild<QTimer*>();
    QTest::mouseClick(control("PauseButton"), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    const QStringList paused = rows();
    // Pressing Pause again must not act as a toggle.
    QTest::mouseClick(control("PauseButton"), Qt::LeftButton);
    EXPECT_FALSE(timer->isActive());
    clickOption(1);
    EXPECT_EQ(rows(), paused) << "pausing and choosing leave the list alone";
    auto* start = control("ShowNumbersButton");
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Space);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 500);
    EXPECT_EQ(timer->timerType(), Qt::PreciseTimer);

    QTest::qWait(200);
    // About 300 ms are left after the wait. A timer started anew would go back to 500, so a time
    // that has not grown shows that the running timer was left alone.
    const int remaining = timer->remainingTime();
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_TRUE(timer->isActive());
    EXPECT_LE(timer->remainingTime(), remaining) << "starting while drawing does not put the next tick off";

    ASSERT_TRUE(QTest::qWaitFor([this] { return rows().last() != " "; }, 5000));
    // Kind 1 draws from 50 upward while kind 0 stays below 50, so the value tells which kind the
    // tick used.
    EXPECT_GE(rows().last().toInt(), 50) << "the first tick after resuming draws by the kind chosen while paused";

    // Return and the keypad's Enter are separate keys in Qt. The order of the two entries matters:
    // the timer is running on entry, the first stops it and the second starts it again.
    for (const auto& [button, key, modifiers, running] :
         {std::tuple{"PauseButton", Qt::Key_Return, Qt::NoModifier, false},
          std::tuple{"ShowNumbersButton", Qt::Key_Enter, Qt::KeypadModifier, true}}) {
        control(button)->setFocus();
        QTest::keyClick(control(button), key, modifiers);
        EXPECT_EQ(timer->isActive(), running) << button << " pressed with Enter";
    }
}

TEST_F(WindowTest, TicksWorkThroughTheFieldsAndTheList)
{
    holdTicks();
    // With one bound shown, a greater first bound moves into the hidden field.
    type("LowerBound", "900");
    QTest::keyClick(field(0), Qt::Key_Return);  // done typing
    form.drawNextNumber();
    EXPECT_EQ(field(0)->text(), "500");
    EXPECT_EQ(field(1)->text(), "900");
    // The list on screen and the model's rows must agree on the newest number, which is the last
    // in both.
    EXPECT_EQ(rows().last().toStdString(), form.model().rows().rows().back());
    clickOption(2);
    EXPECT_TRUE(field(1)->isVisibleTo(&form));
    EXPECT_EQ(field(1)->text(), "900") << "the second field shows what the tick wrote while it was hidden";
    clickOption(0);

    // Seven ticks push out all the earlier rows, so each value checked below was drawn by kind 0
    // with the bound 500 and lies from 0 to 499.
    for (int tick = 0; tick < 7; ++tick) {
        form.drawNextNumber();
    }
    ASSERT_EQ(list()->count(), 7);
    for (const QString& row : rows()) {
        const int value = row.toInt();
        EXPECT_TRUE(value >= 0 && value < 500) << row.toStdString();
    }
}

TEST_F(WindowTest, TypingStopsAtTheLimitButWrittenTextsStayWhole)
{
    // The lower field takes three characters and the upper one four, so the last key of each text
    // is dropped.
    type("LowerBound", "1234");
    EXPECT_EQ(field(0)->text(), "123");
    type("UpperBound", "12345");
    EXPECT_EQ(field(1)->text(), "1234");

    QGuiApplication::clipboard()->setText("98765");
    field(0)->selectAll();
    field(0)->paste();
    // The paste is refused whole, not cut to 987, and the selected text it would have replaced
    // stays.
    EXPECT_EQ(field(0)->text(), "123") << "a paste past the limit is refused";

    // A text written through the model is not held to the limit, so its five characters stay
    // whole. From here on the user can shorten it but not lengthen it.
    form.model().writeBound(0, "1E+15");
    EXPECT_EQ(form.model().boundText(0), "1E+15");
    auto* edit = field(0);
    edit->setFocus();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_7);
    EXPECT_EQ(edit->text(), "1E+15") << "typing does not lengthen a long written text";
    // Two characters go and three are left, exactly the limit, so the next key is refused by the
    // ordinary rule.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), "1E+");
    QTest::keyClick(edit, Qt::Key_1);
    EXPECT_EQ(edit->text(), "1E+") << "once shortened to the limit, the limit holds";

    // Old and new text are both ten characters long, so a rule that only forbade growth would let
    // this paste in. The limit of four has to refuse it.
    form.model().writeBound(1, "9000000000");
    QGuiApplication::clipboard()->setText("1234567890");
    field(1)->selectAll();
    field(1)->paste();
    EXPECT_EQ(field(1)->text(), "9000000000") << "a paste is held to the limit whatever the field held";
    QGuiApplication::clipboard()->setText("77");
    field(1)->selectAll();
    field(1)->paste();
    EXPECT_EQ(field(1)->text(), "77");
}

TEST_F(WindowTest, PastesLoseTheirLineBreaksAndBlanksBeforeTheLimitHolds)
{
    holdTicks();
    // The length is counted after cleaning: 123 with a line break is four characters, but three
    // remain and are accepted. 1234 is still four, so that paste is refused and the 50 written
    // before it stays.
    const struct {
        const char* pasted;
        const char* kept;
    } pastes[] = {{"123\n", "123"}, {"42\n", "42"}, {" 7\r\n", "7"}, {"1\n2", "12"}, {"1234\n", "50"}};
    for (const auto& paste : pastes) {
        // Written anew before each paste, so that a refused paste can be told from an accepted
        // one.
        form.model().writeBound(0, "50");
        QGuiApplication::clipboard()->setText(QString::fromLatin1(paste.pasted));
        field(0)->selectAll();
        field(0)->paste();
        EXPECT_EQ(field(0)->text(), paste.kept) << paste.pasted;
    }

    // Assistive technology sets the whole text through the field's editable text.
    QAccessibleEditableTextInterface* editable = QAccessible::queryAccessibleInterface(field(0))
                                                     ->editableTextInterface();
    ASSERT_NE(editable, nullptr);
    // The field still holds 50 from the last, refused paste. Replacing from 0 to the full length
    // sets the whole text, so 12345 is measured as five characters, while the next text is cleaned
    // to two and accepted.
    editable->replaceText(0, static_cast<int>(field(0)->text().size()), QStringLiteral("12345"));
    EXPECT_EQ(field(0)->text(), "50") << "the limit holds for a text set from outside";
    editable->replaceText(0, static_cast<int>(field(0)->text().size()), QStringLiteral("9\n1"));
    EXPECT_EQ(field(0)->text(), "91");
}

// The contrast of two colours, as WCAG measures it.
double contrast(QColor first, QColor second)
{
    const auto luminance = [](QColor colour) {
        // Undoes the gamma curve of a channel between 0 and 1, so that the weights below act on
        // linear light.
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double lighter = std::max(luminance(first), luminance(second));
    const double darker = std::min(luminance(first), luminance(second));
    return (lighter + 0.05) / (darker + 0.05);
}

TEST(WindowUnderADarkPalette, KeepsItsTextsReadableOnItsFixedBackgrounds)
{
    // The application's palette outlives the form, so the usual one is kept here and put back at
    // the end, after the inner block has destroyed the form.
    const QPalette usual = QApplication::palette();
    QPalette dark(QColor(40, 40, 40), QColor(30, 30, 30));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        dark.setColor(role, QColor(230, 230, 230));
    }
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    // Set before the form is built, so that the form starts under the dark palette as it would on
    // a dark desktop.
    QApplication::setPalette(dark);
    {
        MainForm form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_TRUE(form.grab().save(QStringLiteral("window-dark.png")));
        for (const char* name : {"Title", "LowerBoundLabel", "KindFrame", "BelowOption", "OutsideOption"}) {
            const QWidget* control = form.findChild<QWidget*>(QString::fromLatin1(name));
            // The widget itself names the roles for its background and text, so the pair compared
            // follows the widget. 4.5 is the WCAG minimum for text of normal size.
            const QPalette& colours = control->palette();
            EXPECT_GE(contrast(colours.color(control->backgroundRole()), colours.color(control->foregroundRole())), 4.5)
                << name;
            // The indicator is checked by Base and Text, a different pair from the caption's, so a
            // readable caption alone is not enough.
            if (qobject_cast<const QRadioButton*>(control) != nullptr) {
                EXPECT_GE(contrast(colours.color(QPalette::Base), colours.color(QPalette::Text)), 4.5)
                    << "the indicator of " << name;
            }
        }
        // The buttons' faces come from style sheets: on each one's picture, its face is the
        // commonest colour and its caption the one that stands out most from it.
        for (const char* name : {"ShowNumbersButton", "PauseButton"}) {
            const QImage image = form.findChild<QWidget*>(QString::fromLatin1(name))->grab().toImage();
            std::map<QRgb, int> counts;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ++counts[image.pixel(x, y)];
                }
            }
            const QColor face = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                    return a.second < b.second;
                                })->first;
            // 1 is the lowest contrast there is. The face is also compared with itself, which
            // gives 1 and changes nothing.
            double best = 1;
            for (const auto& [pixel, count] : counts) {
                best = std::max(best, contrast(face, QColor(pixel)));
            }
            EXPECT_GE(best, 4.5) << name;
        }
    }
    QApplication::setPalette(usual);
}

// Run with a font configuration without Liberation, where "Times New Roman" is another face with
// a taller line (Nimbus Roman, what Ghostscript brings), or one that has no metric twin at all.
TEST(WindowInAnotherFont, ShowsAllSevenRowsAndEveryCaptionWhole)
{
    // The font configuration is read from the environment, so it has to be set before the program
    // starts; without it there is nothing to check here.
    if (qEnvironmentVariableIsEmpty("FONTCONFIG_FILE")) {
        GTEST_SKIP() << "runs with its own font configuration";
    }
    MainForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* list = form.findChild<QListWidget*>(QStringLiteral("NumbersList"));
    // Confirms that a substitute font is in use. With Liberation Serif found, the checks below
    // would say nothing about other fonts.
    ASSERT_NE(QFontInfo(list->font()).family(), QStringLiteral("Liberation Serif"));
    // An empty bound makes the tick fail, which fills the failure line so that its width can be
    // checked with the captions.
    form.model().writeBound(0, "");
    form.drawNextNumber();  // the failure line's longest message
    form.model().writeBound(0, "50");
    // These numbers name the zoom reached and do not set it: the zoomIn() at the end of each pass
    // leads from 1 to 1.25 to 1.5. If the zoom steps change, this list must change with them.
    for (const double zoom : {1.0, 1.25, 1.5}) {
        EXPECT_FALSE(list->verticalScrollBar()->isVisible()) << zoom;
        for (int row = 0; row < list->count(); ++row) {
            // A row that is only partly in view fails, because the viewport must contain its whole
            // rectangle.
            EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(row))))
                << row << " at " << zoom;
        }
        for (const char* name :
             {"Title", "LowerBoundLabel", "BetweenOption", "OutsideOption", "ShowNumbersButton", "FailureLine"}) {
            const QWidget* captioned = form.findChild<QWidget*>(QString::fromLatin1(name));
            // sizeHint() gives the width wanted in the current font, so a control narrower than
            // that has no room for its whole caption.
            EXPECT_LE(captioned->sizeHint().width(), captioned->width()) << name << " at " << zoom;
        }
        const auto* frame = form.findChild<QGroupBox*>(QStringLiteral("KindFrame"));
        EXPECT_LE(frame->minimumSizeHint().width(), frame->width()) << zoom;
        form.fitting().zoomIn();
    }
}

TEST_F(WindowTest, TheTaskStatementIsLocked)
{
    auto* task = control<QPlainTextEdit>("TaskStatement");
    // CR LF becomes LF, the line end that toPlainText() returns; otherwise equal texts would
    // compare as different.
    const QString statement = QString::fromUtf8(kTaskStatement.original).replace("\r\n", "\n");
    EXPECT_EQ(task->toPlainText(), statement);
    EXPECT_EQ(task->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(task->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    task->setFocus();
    QTest::keyClicks(task, "abc");
    QTest::keyClick(task, Qt::Key_Delete);
    EXPECT_EQ(task->toPlainText(), statement);
    // Locked does not mean disabled: selecting the text from the keyboard must still work.
    QTest::keyClick(task, Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(task->textCursor().hasSelection());
    EXPECT_EQ(control<QPlainTextEdit>("Quotation")->toPlainText(),
              QString::fromUtf8(kQuotation.original).replace("\r\n", "\n"));
}

TEST_F(WindowTest, ARowThatDoesNotFitIsDrawnSmallerNeverCut)
{
    holdTicks();
    // The longest numbers that the rules draw from bounds a pupil can type: 9 digits above 5e8,
    // 10 on the upper side of 2e9.
    struct Case {
        int kind;
        const char* lower;
        const char* upper;
        qsizetype digits;
    };
    // The item view keeps a margin on either side of a row's text.
    const int margins = 2 * (list()->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list()) + 1);
    // In both cases the second bound is the greater, so a tick has no reason to swap them.
    for (const Case& c : {Case{1, "5e8", "9e8", 9}, Case{3, "50", "2e9", 10}}) {
        clickOption(c.kind);
        form.model().writeBound(0, c.lower);
        form.model().writeBound(1, c.upper);
        // True once some row has exactly the wanted number of digits. Draws are random and may
        // come out shorter, so up to 50 ticks are tried, and the assertion after the loop prints
        // the rows if none gave such a number.
        const auto drawn = [this, &c] {
            return std::ranges::any_of(rows(), [&c](const QString& row) { return row.size() == c.digits; });
        };
        for (int tick = 0; tick < 50 && !drawn(); ++tick) {
            form.drawNextNumber();
        }
        ASSERT_TRUE(drawn()) << rows().join(' ').toStdString();
        // Without elision a text that is too wide would not be shortened with dots, so the width
        // check below decides whether the number is seen whole.
        EXPECT_EQ(list()->textElideMode(), Qt::ElideNone);
        for (int row = 0; row < list()->count(); ++row) {
            const QListWidgetItem* item = list()->item(row);
            // Measured in the item's own font, because that is what gets smaller for a long
            // number, and compared with the row's width less the margins of both sides.
            const double width = QFontMetricsF(item->font()).horizontalAdvance(item->text());
            EXPECT_LE(width, list()->visualItemRect(item).width() - margins) << item->text().toStdString();
        }
    }
}

TEST_F(WindowTest, AnInvisibleFormatCharacterNeverReachesABound)
{
    holdTicks();
    // As the field's context menu inserts a left-to-right mark.
    field(0)->setCursorPosition(0);
    // insert() adds the mark without a key event. It would make three characters, which the lower
    // field's limit allows, so only a filter on the character itself keeps it out.
    field(0)->insert(QString(QChar(0x200E)));
    EXPECT_EQ(field(0)->text(), "50");
    // A right-to-left mark stands before the 7 and a zero-width space after it. Both are dropped
    // and the digit is kept, so the paste is cleaned and not refused.
    QGuiApplication::clipboard()->setText(QStringLiteral("\u200F7\u200B"));
    field(0)->selectAll();
    field(0)->paste();
    EXPECT_EQ(field(0)->text(), "7");
}

TEST_F(WindowTest, AFailedTickIsShownAndClearsOnceTheInputIsMended)
{
    holdTicks();
    type("LowerBound", "");
    // An empty field alone brings no message; that waits for the tick that fails on it.
    EXPECT_FALSE(failureLine()->isVisibleTo(&form));
    form.drawNextNumber();
    EXPECT_EQ(failureLine()->text(), "Границата трябва да е поне 1.");
    EXPECT_TRUE(failureLine()->isVisibleTo(&form));
    EXPECT_EQ(accessibleName(failureLine()), failureLine()->text());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(failureLine())->role(), QAccessible::Notification);
    EXPECT_EQ(rows(), QStringList(7, " ")) << "a failed draw leaves the list as it was";

    // Kind 2 uses both bounds. 70 and 70 differ by 0, so this tick fails for another reason and
    // its message replaces the first.
    clickOption(2);
    type("LowerBound", "70");
    type("UpperBound", "70");
    form.drawNextNumber();
    EXPECT_EQ(failureLine()->text(), "Разликата на границите е под 1.");

    // With 70 and 500 the tick can draw, and after it the line is empty and hidden again.
    type("UpperBound", "500");
    form.drawNextNumber();
    EXPECT_TRUE(failureLine()->text().isEmpty());
    EXPECT_FALSE(failureLine()->isVisibleTo(&form));
    EXPECT_NE(rows().last(), " ");
}

TEST_F(WindowTest, FieldsListAndPictureCarryAccessibleNames)
{
    // The field's accessible name follows the caption beside it, which changes between the kinds
    // with one bound and those with two.
    EXPECT_EQ(accessibleName(field(0)), "граница");
    clickOption(3);
    EXPECT_EQ(accessibleName(field(0)), "Долна граница");
    EXPECT_EQ(accessibleName(field(1)), "Горна граница");
    EXPECT_FALSE(accessibleName(list()).isEmpty());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&form)->role(), QAccessible::Window);
    EXPECT_EQ(accessibleName(&form), form.windowTitle());
    EXPECT_FALSE(accessibleName(control("Picture")).isEmpty());
    // The description puts the picture of the chosen kind, here 3, into words for those who cannot
    // see it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(control("Picture"))->text(QAccessible::Description),
              "Допустими са числата под долната и над горната граница.");
}

TEST_F(WindowTest, SurvivesThousandsOfTicksOfRandomInput)
{
    // A fixed seed makes the test repeat its own choices from run to run, so a failing step number
    // can be found again.
    std::mt19937 engine(5);
    // Typing cuts these texts to the field's limit: 1e999 arrives as 1e9 in the lower field and as
    // 1e99 in the upper one.
    const QStringList texts = {"",     "-",     "+",   "0", "1",  "50",  "-90", "abc", "2,5", "9e9",
                               "1e99", "1e999", "0.4", ".", "e5", "999", "7",   "1E+", "-0",  ","};
    const auto pick = [&](int count) { return static_cast<int>(engine() % static_cast<unsigned>(count)); };
    auto* timer = form.findChild<QTimer*>();
    int draws = 0;
    int failures = 0;
    // What the kind and the two bound texts were right after the last failed tick.
    QStringList inputAtFailure;
    const auto input = [this] {
        return QStringList{QString::number(static_cast<int>(form.intervalKind())), field(0)->text(), field(1)->text()};
    };
    for (int step = 0; step < 4000; ++step) {
        // Cases 0 to 2 come up about once in six steps each. 3 to 5 fall to the default, so about
        // half of the steps try a tick.
        switch (pick(6)) {
        case 0:
            clickOption(pick(4));
            break;
        case 1:
            // The upper field is typed into only while it is shown; otherwise the text goes to the
            // lower one.
            type(pick(2) == 0 || !field(1)->isVisibleTo(&form) ? "LowerBound" : "UpperBound",
                 texts[pick(texts.size())]);
            break;
        case 2:
            QTest::mouseClick(control(pick(2) == 0 ? "ShowNumbersButton" : "PauseButton"), Qt::LeftButton);
            break;
        default:
            // A paused window would not tick, so the test does not tick for it either.
            if (timer->isActive()) {
                // The newest item is compared by address: a draw puts a new item in the last row,
                // a failed tick leaves the old one. Texts would not tell, since two draws may give
                // the same number.
                QListWidgetItem* newestBefore = list()->item(list()->count() - 1);
                const bool shownOnSameInput = !failureLine()->text().isEmpty() && input() == inputAtFailure;
                form.drawNextNumber();
                const bool drew = list()->item(list()->count() - 1) != newestBefore;
                if (drew) {
                    // If a tick fails and the next one draws from the same kind and texts, the
                    // message must still show. If one of the three has changed in between, the
                    // message must be gone after the draw.
                    ASSERT_EQ(failureLine()->text().isEmpty(), !shownOnSameInput) << "step " << step;
                } else {
                    ASSERT_FALSE(failureLine()->text().isEmpty()) << "step " << step;
                    // Noted after the tick, because a tick may itself rewrite the fields, as when
                    // it swaps the bounds.
                    inputAtFailure = input();
                }
                (drew ? draws : failures)++;
            }
        }
        ASSERT_EQ(list()->count(), 7) << "step " << step;
    }
    // With hardly any draws or failures the checks above would rarely have been reached, so both
    // must have happened often.
    EXPECT_GT(draws, 100);
    EXPECT_GT(failures, 100);
    // The upper bound is written through the model because its field may be hidden under the kind
    // chosen last. With 50 and 500 the tick is expected to draw whichever kind that is.
    type("LowerBound", "50");
    form.model().writeBound(1, "500");
    form.drawNextNumber();
    EXPECT_TRUE(failureLine()->text().isEmpty());
}

TEST_F(WindowTest, PaintsTheWindowAndSavesAPictureOfIt)
{
    holdTicks();
    for (int tick = 0; tick < 4; ++tick) {
        form.drawNextNumber();
    }
    const QImage picture = form.grab().toImage();
    EXPECT_TRUE(picture.save(QStringLiteral("window.png")));
    ASSERT_EQ(picture.size(), QSize(481, 424));
    // The window's colour, the labels', the options', the green and the red buttons all show.
    for (const QColor expected :
         {QColor(192, 192, 255), QColor(255, 192, 128), QColor(128, 128, 255), QColor(0, 255, 0), QColor(255, 0, 0)}) {
        // Only exact matches count, so blended edge pixels are left out. More than 500 of them
        // means a real area of the colour.
        int pixels = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                pixels += picture.pixelColor(x, y) == expected ? 1 : 0;
            }
        }
        EXPECT_GT(pixels, 500) << expected.name().toStdString();
    }
}

namespace {

// Every control's place in the window, by name.
std::map<QString, QRect> placesOf(const QWidget& form)
{
    // The names come from the window's description, so two maps taken at different moments have
    // the same keys and can be compared whole.
    std::map<QString, QRect> places;
    for (const ControlDescription& control : mainFormDescription().controls) {
        const QString name = QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size()));
        places[name] = form.findChild<QWidget*>(name)->geometry();
    }
    return places;
}

}  // namespace

TEST_F(WindowTest, ZoomsTheWholeWindowStepByStepWithinTheScreen)
{
    holdTicks();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const std::map<QString, QRect> normal = placesOf(form);
    QWidget* typing = field(0);
    typing->setFocus();

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        double zoom;
    };
    // Each zoom is the one reached after its key, starting from 1, so the order matters. The rows
    // cover plus on the main keys with and without Shift and on the keypad. At 2.5 the height is
    // 1060; at 3 it would be 1272.
    const Step steps[] = {
        {Qt::Key_Equal, Qt::ControlModifier, 1.25},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, 1.5},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, 1.75},
        {Qt::Key_Plus, Qt::ControlModifier, 2.0},
        {Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier, 2.5},
        {Qt::Key_Plus, Qt::ControlModifier, 2.5},  // 3 would not fit a screen 1080 high
        {Qt::Key_Minus, Qt::ControlModifier, 2.0},
    };
    const int normalScrollBar = control<QPlainTextEdit>("TaskStatement")->verticalScrollBar()->width();
    for (const Step& step : steps) {
        QTest::keyClick(typing, step.key, step.modifiers);
        const double z = step.zoom;
        ASSERT_EQ(form.fitting().zoom(), z);
        // At 1.25 this gives 601.25 by 530, rounded to 601 by 530; at 1.75 it gives 841.75 by 742,
        // rounded to 842 by 742.
        const QSize size(static_cast<int>(std::lround(481 * z)), static_cast<int>(std::lround(424 * z)));
        EXPECT_EQ(form.minimumSize(), size) << z;
        EXPECT_EQ(form.maximumSize(), size) << z;
        for (const ControlDescription& control : mainFormDescription().controls) {
            // The failure line is left out by giving it a null rectangle, which is skipped below.
            const QRect place = control.name == "FailureLine"
                ? QRect()
                : form.findChild<QWidget*>(
                          QString::fromUtf8(control.name.data(), static_cast<qsizetype>(control.name.size())))
                      ->geometry();
            if (place.isNull()) {
                continue;
            }
            // Areas are in twips: Title's left of 600 at zoom 1.25 is 600 * 1.25 / 15 = 50 pixels.
            // One pixel either way is allowed for rounding.
            EXPECT_NEAR(place.left(), control.area.left * z / 15, 1) << control.name << " at " << z;
            EXPECT_NEAR(place.top(), control.area.top * z / 15, 1) << control.name << " at " << z;
            EXPECT_NEAR(place.width(), control.area.width * z / 15, 1) << control.name << " at " << z;
            EXPECT_NEAR(place.height(), control.area.height * z / 15, 1) << control.name << " at " << z;
        }
        EXPECT_EQ(control("TaskStatement")->font().pointSizeF(), 12 * z);
        EXPECT_NEAR(control<QPlainTextEdit>("TaskStatement")->verticalScrollBar()->width(), normalScrollBar * z, 1)
            << "the task statement's scroll bar at " << z;
        EXPECT_EQ(control<QLabel>("Picture")->pixmap().deviceIndependentSize(), QSizeF(300, 100) * z);
        EXPECT_EQ(QApplication::focusWidget(), typing) << "zooming moves no focus";
        EXPECT_EQ(field(0)->text(), "50") << "a zoom key types nothing";
        if (z == 2.0) {
            EXPECT_TRUE(form.grab().save(QStringLiteral("window-200.png")));
        }
    }
    QTest::keyClick(typing, Qt::Key_0, Qt::ControlModifier);
    // Compared exactly, without the pixel of tolerance, so rounding that piled up from step to
    // step would show here.
    EXPECT_EQ(placesOf(form), normal);
    EXPECT_EQ(form.size(), QSize(481, 424));

    const auto turnWheel = [this](int notches) {
        // One wheel notch is 120 units. The event goes to the list's viewport, which shows that a
        // scrolling control does not keep a Ctrl wheel from zooming the window.
        QWheelEvent wheel(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(list()->viewport(), &wheel);
    };
    // A single event of 240 units counts as two steps, from 1 to 1.25 to 1.5.
    turnWheel(2);
    EXPECT_EQ(form.fitting().zoom(), 1.5);
    turnWheel(-1);
    EXPECT_EQ(form.fitting().zoom(), 1.25);
}

TEST_F(WindowTest, FullScreenShowsTheWindowAsLargeAsFitsAndReturnsToItsZoom)
{
    holdTicks();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Starting from a zoom other than 1 shows that leaving full screen returns to the user's zoom
    // and not to the normal size.
    form.fitting().zoomIn();
    QTest::keyClick(field(0), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.isFullScreen(); }));
    const QRect screen = form.screen()->geometry();
    // With no window manager to answer, the window takes the screen itself.
    EXPECT_TRUE(QTest::qWaitFor([this, screen] { return form.geometry() == screen; }));
    // 1080 / 424 is the largest factor that fits; the form stands centred across the width.
    const double fit = 1080.0 / 424;
    // The factor is about 2.547, so the font is near 30.57 points. The height decides, as 481 *
    // 2.547 is only about 1225 across. This expects a screen 1080 high and at least that wide.
    EXPECT_NEAR(control("TaskStatement")->font().pointSizeF(), 12 * fit, 0.01);
    EXPECT_EQ(control("Title")->geometry().top(), 0);
    EXPECT_NEAR(control("TaskStatement")->geometry().center().x(), screen.width() / 2.0, 2);
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(192, 192, 255));
    QTest::keyClick(control("TaskStatement"), Qt::Key_Plus, Qt::ControlModifier);
    // zoom() goes on giving the window's own zoom, not the factor used for the full screen.
    EXPECT_EQ(form.fitting().zoom(), 1.25) << "the zoom keys wait for the window";

    QTest::keyClick(control("TaskStatement"), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.isFullScreen(); }));
    // Title at 1.25: 40 becomes 50, 393 becomes 491.25 and 25 becomes 31.25, each rounded. The
    // wait lets the layout follow the change of window state.
    EXPECT_TRUE(QTest::qWaitFor([this] { return control("Title")->geometry() == QRect(50, 0, 491, 31); }));
    EXPECT_EQ(form.size(), QSize(601, 530));

    // Escape left the full screen above; F11 must do so as well and lead back to the same size.
    QTest::keyClick(field(0), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return form.isFullScreen(); }));
    QTest::keyClick(field(0), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form.isFullScreen(); }));
    EXPECT_TRUE(QTest::qWaitFor([this] { return form.size() == QSize(601, 530); }));
}

TEST(WindowWithPresets, StartsWithTheKindTheBoundsAndTheSeedAndPausedWhenAsked)
{
    for (const SeededSequence& expected : seededSequences()) {
        std::vector<std::string> complaints;
        const Presets presets = readPresets({{"kind", expected.kind},
                                             {"lower", expected.first},
                                             {"upper", expected.second},
                                             {"seed", std::to_string(expected.seed)},
                                             {"paused", "1"}},
                                            "", complaints);
        // The expected numbers hold only for exactly these values, so a complaint about one of
        // them ends the test.
        ASSERT_TRUE(complaints.empty()) << complaints.front();
        MainForm form(originalLanguage(), presets);
        EXPECT_EQ(form.intervalKind(), presets.kind);
        EXPECT_EQ(form.model().boundText(0), expected.first);
        EXPECT_EQ(form.model().boundText(1), expected.second);
        // Only the calls below may draw: a tick of the window's own would use up random numbers
        // and shift the sequence.
        EXPECT_FALSE(form.findChild<QTimer*>()->isActive()) << "a paused start";
        auto* list = form.findChild<QListWidget*>(QStringLiteral("NumbersList"));
        std::vector<std::string> drawn;
        for (std::size_t tick = 0; tick < expected.numbers.size(); ++tick) {
            form.drawNextNumber();
            // Noted after each tick, because the list keeps only seven rows and a longer sequence
            // would lose its start.
            drawn.push_back(list->item(list->count() - 1)->text().toStdString());
        }
        EXPECT_EQ(drawn, expected.numbers) << expected.kind;
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("ShowNumbersButton")), Qt::LeftButton);
        EXPECT_TRUE(form.findChild<QTimer*>()->isActive()) << "Изведи числа starts it";
    }
    // Built after the forms with presets, so it also shows that their settings do not carry over
    // to a form without any.
    MainForm usual;
    EXPECT_EQ(usual.intervalKind(), IntervalKind::KindBelow);
    EXPECT_EQ(usual.model().boundText(0), "50");
    EXPECT_EQ(usual.model().boundText(1), "500");
    EXPECT_TRUE(usual.findChild<QTimer*>()->isActive()) << "without presets nothing changes";
}
