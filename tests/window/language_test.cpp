// The window in each language it speaks, and how the language is chosen.
#include "core/tick_failure.h"
#include "form/language.h"
#include "form/window_description.h"
#include "runtime/error.h"
#include "ui/application_language.h"
#include "ui/interval_pictures.h"
#include "ui/main_form.h"
#include "ui/qt_text.h"
#include "ui/screen_fitting.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace vornalit;

namespace {

const Language& english()
{
    return *languageFor("en");
}

// Whether Qt's own texts come in the language: Debian's Qt catalogues cover many, not every one.
bool hasQtCatalogue(const Language& language)
{
    QTranslator qtTexts;
    return qtTexts.load(QLocale(codeOf(language)), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

bool hasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Every text that assistive technology is handed, from the window down: names, descriptions, values.
void collectAccessibleTexts(QAccessibleInterface* node, QStringList& texts)
{
    for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
        texts << node->text(kind);
    }
    for (int child = 0; child < node->childCount(); ++child) {
        collectAccessibleTexts(node->child(child), texts);
    }
}

// The window in a language, made that of the application while it lives, as the program does.
class WindowInLanguage {
public:
    explicit WindowInLanguage(const Language& language)
    {
        useLanguage(language);
        form = std::make_unique<MainForm>(language);
        form->findChild<QTimer*>()->stop();
    }
    ~WindowInLanguage() { useLanguage(originalLanguage()); }
    WindowInLanguage(const WindowInLanguage&) = delete;
    WindowInLanguage& operator=(const WindowInLanguage&) = delete;

    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        return form->findChild<Control*>(name);
    }

    void choose(int option) const
    {
        control<QAbstractButton>(QString::fromUtf8(kKindOptions.at(static_cast<std::size_t>(option)).data()))->click();
    }

    // What the window shows and hands to assistive technology, in the layout of its kind now.
    QStringList texts() const
    {
        QStringList shown{form->windowTitle()};
        for (const auto* label : form->findChildren<QLabel*>()) {
            shown << label->text();
        }
        for (const auto* button : form->findChildren<QAbstractButton*>()) {
            shown << button->text();
        }
        shown << control<QGroupBox>(QStringLiteral("KindFrame"))->title();
        collectAccessibleTexts(QAccessible::queryAccessibleInterface(form.get()), shown);
        return shown;
    }

    std::unique_ptr<MainForm> form;
};

// How far below the top of its line a text's lowest ink stands, in the faces that draw its
// letters: the lowest row that drawing it darkens more than an edge's smoothing does.
int inkBottom(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QImage drawn(static_cast<int>(std::ceil(line.naturalTextWidth())) + 2,
                 static_cast<int>(std::ceil(line.height())) * 2, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    layout.draw(&painter, QPointF(0, 0));
    painter.end();
    for (int row = drawn.height() - 1; row >= 0; --row) {
        for (int column = 0; column < drawn.width(); ++column) {
            constexpr int kInk = 128;
            if (qGray(drawn.pixel(column, row)) < kInk) {
                return row + 1;
            }
        }
    }
    return 0;
}

}  // namespace

// A language written in another script than the original's shows none of its letters, in any kind's
// layout, with the failure line up.
TEST(WindowInEachLanguage, OfAnotherScriptShowsAndNamesNothingInCyrillic)
{
    for (const Language& language : languages()) {
        if (hasCyrillic(
                QString::fromUtf8(language.ownName().data(), static_cast<qsizetype>(language.ownName().size())))) {
            continue;
        }
        const WindowInLanguage window(language);
        window.form->model().writeBound(0, "");
        window.form->drawNextNumber();
        for (int option = 0; option < 4; ++option) {
            window.choose(option);
            for (const QString& text : window.texts()) {
                EXPECT_FALSE(hasCyrillic(text)) << language.code() << ", kind " << option << ": " << text.toStdString();
            }
        }
    }
}

TEST(WindowInEnglish, ShowsAndNamesEverythingInEnglish)
{
    const WindowInLanguage window(english());
    window.form->model().writeBound(0, "");
    window.form->drawNextNumber();
    EXPECT_EQ(window.form->windowTitle().section(' ', 1), "Mathematics - random numbers, kind of interval");
    EXPECT_EQ(window.control<QGroupBox>("KindFrame")->title(), "Kind of interval");
    EXPECT_EQ(window.control<QLabel>("FailureLine")->text(), "The bound must be at least 1.");
    EXPECT_EQ(window.form->locale().language(), QLocale::English);

    struct Layout {
        int option;
        const char* lowerCaption;
    };
    for (const Layout layout :
         {Layout{0, "bound"}, Layout{1, "bound"}, Layout{2, "Lower bound"}, Layout{3, "Lower bound"}}) {
        window.choose(layout.option);
        EXPECT_EQ(window.control<QLabel>("LowerBoundLabel")->text(), layout.lowerCaption);
        EXPECT_EQ(window.control<QLabel>("UpperBoundLabel")->text(), "Upper bound");
    }
}

TEST(WindowInEachLanguage, WritesNumbersWithItsMarkAndReadsEither)
{
    for (const Language& language : languages()) {
        const bool point = language.decimalMark() == DecimalMark::Point;
        const WindowInLanguage window(language);
        window.choose(2);
        window.form->model().writeBound(0, point ? "7,5" : "7.5");
        window.form->model().writeBound(1, "2");
        window.form->drawNextNumber();
        EXPECT_EQ(window.form->model().boundText(0), "2") << language.code();
        EXPECT_EQ(window.form->model().boundText(1), point ? "7.5" : "7,5")
            << language.code() << ": the exchanged bound";
    }
}

TEST(WindowInEachLanguage, DrawsThePicturesWordsInIt)
{
    const QImage original = renderIntervalPictures(1.0, 1.0, codeOf(originalLanguage()))[3].toImage();
    for (const Language& language : languages()) {
        const bool ownWords = language.translate(translatable("Diagram, word", "Да")) != "Да";
        const QImage drawn = renderIntervalPictures(1.0, 1.0, codeOf(language))[3].toImage();
        EXPECT_EQ(drawn.size(), original.size()) << language.code();
        EXPECT_EQ(drawn != original, ownWords) << language.code();
    }
    EXPECT_EQ(renderIntervalPictures(1.0, 1.0, QStringLiteral("xx"))[3].toImage(), original)
        << "a language without a sheet of its own shows the original's";
}

// The least share of the window's font that a caption may be drawn at, at the normal size.
constexpr double kLeastShrink = 0.9;

// Measured from the face's metrics through the controls' size hints, with the longest failure message.
TEST(WindowInEachLanguage, FitsEveryCaptionOnItsControlAtEveryZoom)
{
    for (const Language& language : languages()) {
        const WindowInLanguage window(language);
        window.form->model().writeBound(0, "");
        window.form->drawNextNumber();
        window.form->model().writeBound(0, "50");
        for (const int option : {0, 3}) {
            window.choose(option);
            for (double zoom = 0; zoom != window.form->fitting().zoom(); window.form->fitting().zoomIn()) {
                zoom = window.form->fitting().zoom();
                for (const char* name :
                     {"Title", "LowerBoundLabel", "UpperBoundLabel", "BelowOption", "AboveOption", "BetweenOption",
                      "OutsideOption", "ShowNumbersButton", "PauseButton", "FailureLine"}) {
                    const auto* captioned = window.control(QString::fromLatin1(name));
                    EXPECT_LE(captioned->sizeHint().width(), captioned->width())
                        << language.code() << " " << name << " at " << zoom;
                    // A label's line starts at its top; the others' stand in their middle.
                    if (describedControl(name).kind == ControlKind::Label) {
                        EXPECT_LE(inkBottom(captioned->property("text").toString(), captioned->font()),
                                  captioned->height())
                            << language.code() << " " << name << " at " << zoom << ": its line is cut";
                    }
                    // Shrinking is for what a machine's fonts do; a translation too long for its
                    // room at the normal size is a fault of the translation.
                    if (zoom == 1.0) {
                        const QString text = captioned->property("text").toString();
                        const int frame = captioned->sizeHint().width() -
                            QFontMetrics(captioned->font()).horizontalAdvance(text);
                        const Text described = describedControl(name).caption;
                        const std::string original = text.toStdString() == language.translate(described)
                            ? " msgid \"" + std::string(described.original) + "\""
                            : std::string();
                        EXPECT_GE(captioned->font().pointSizeF(), kLeastShrink * window.form->font().pointSizeF())
                            << language.code() << ": msgctxt \"" << name << "\"" << original << ", \""
                            << text.toStdString() << "\", needs "
                            << frame + QFontMetrics(window.form->font()).horizontalAdvance(text)
                            << " px, and its room is " << captioned->width() << " px at the normal size; drawn at "
                            << captioned->font().pointSizeF() << " pt";
                    }
                }
                const auto* frame = window.control<QGroupBox>("KindFrame");
                EXPECT_LE(frame->minimumSizeHint().width(), frame->width()) << language.code() << " at " << zoom;
                // The frame's caption stands whole above its options, the tallest face's line included.
                QStyleOptionGroupBox box;
                box.initFrom(frame);
                box.text = frame->title();
                box.subControls = QStyle::SC_GroupBoxLabel;
                const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &box,
                                                                     QStyle::SC_GroupBoxLabel, frame);
                EXPECT_LE(caption.top() + inkBottom(frame->title(), frame->font()), window.control("BelowOption")->y())
                    << language.code() << " at " << zoom;
            }
            window.form->fitting().resetZoom();
        }
    }
}

TEST(WindowInEachLanguage, GivesAFieldAContextMenuInItsLanguage)
{
    const auto menuTexts = [](const Language& language) {
        const WindowInLanguage window(language);
        const std::unique_ptr<QMenu> menu(window.control<QLineEdit>("LowerBound")->createStandardContextMenu());
        QStringList texts;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator()) {
                texts << action->text().section(QLatin1Char('\t'), 0, 0);  // without its shortcut
            }
        }
        return texts;
    };
    const QStringList inEnglish = menuTexts(english());
    EXPECT_TRUE(inEnglish.contains("&Undo")) << inEnglish.join(' ').toStdString();
    EXPECT_TRUE(inEnglish.contains("Select All")) << inEnglish.join(' ').toStdString();
    const QStringList inBulgarian = menuTexts(originalLanguage());
    ASSERT_EQ(inBulgarian.size(), inEnglish.size());
    for (const QString& text : inBulgarian) {
        EXPECT_TRUE(hasCyrillic(text)) << text.toStdString();
    }
    for (const Language& language : languages()) {
        if (&language != &english() && hasQtCatalogue(language)) {
            const QStringList texts = menuTexts(language);
            EXPECT_EQ(texts.size(), inEnglish.size()) << language.code();
            EXPECT_NE(texts, inEnglish) << language.code() << ": " << texts.join(' ').toStdString();
        }
    }
}

TEST(WindowInEachLanguage, NamesTheAccessibilityActionsInItsLanguage)
{
    const auto pressName = [](const Language& language) {
        const WindowInLanguage window(language);
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(window.control("PauseButton"));
        return button->actionInterface()->localizedActionName(QAccessibleActionInterface::pressAction());
    };
    EXPECT_EQ(pressName(english()), "Press");
    EXPECT_TRUE(hasCyrillic(pressName(originalLanguage()))) << pressName(originalLanguage()).toStdString();
    for (const Language& language : languages()) {
        if (&language != &english() && hasQtCatalogue(language)) {
            EXPECT_NE(pressName(language), "Press") << language.code();
        }
    }
}

// A right-to-left language mirrors the window. Where Qt draws each control, an option's indicator
// and the texts is read from the window, against the same window in English.
TEST(WindowInEachLanguage, ThatRunsRightToLeftIsMirrored)
{
    const WindowInLanguage leftToRight(english());
    leftToRight.choose(2);
    const auto controlOf = [](const WindowInLanguage& window, std::string_view name) {
        return window.control(text(name));
    };
    const auto place = [controlOf](const WindowInLanguage& window, std::string_view name) {
        return controlOf(window, name)->geometry();
    };
    for (const Language& language : languages()) {
        if (!language.rightToLeft()) {
            continue;
        }
        const WindowInLanguage window(language);
        window.choose(2);
        const int pictureShift = place(window, "Picture").left() - place(leftToRight, "Picture").left();
        EXPECT_LT(pictureShift, 0) << language.code();
        for (const ControlDescription& control : mainFormDescription().controls) {
            const QRect mirrored = place(window, control.name);
            const QRect plain = place(leftToRight, control.name);
            const auto row = [name = control.name](const auto& names) {
                return std::find(names.begin(), names.end(), name) != names.end();
            };
            // Each edge is rounded to the pixel from the mirrored layout, so a pixel either way.
            const int across = controlOf(window, control.name)->parentWidget()->width();
            const int expected = row(kBoundFields) || row(kBoundLabels) ? plain.left() + pictureShift
                                                                        : across - plain.left() - plain.width();
            EXPECT_NEAR(mirrored.left(), expected, 1) << language.code() << " " << control.name;
            EXPECT_EQ(mirrored.top(), plain.top()) << language.code() << " " << control.name;
        }
        // Under the number line the bound fields keep its order, the lower bound under its left end.
        EXPECT_LT(place(window, "LowerBound").left(), place(window, "UpperBound").left()) << language.code();
        EXPECT_GE(place(window, "LowerBound").left(), place(window, "Picture").left()) << language.code();
        EXPECT_LT(place(window, "LowerBound").right(), place(window, "Picture").center().x()) << language.code();
        // Qt draws an option's indicator after its text, on the right, and the texts from the right.
        auto* option = window.control<QRadioButton>("BelowOption");
        QStyleOptionButton drawn;
        drawn.initFrom(option);
        const QRect indicator = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &drawn, option);
        EXPECT_GT(indicator.center().x(), option->width() / 2) << language.code();
        const auto* failure = window.control<QLabel>("FailureLine");
        EXPECT_TRUE(QStyle::visualAlignment(failure->layoutDirection(), failure->alignment()) & Qt::AlignRight)
            << language.code();
        EXPECT_EQ(window.control<QListWidget>("NumbersList")->layoutDirection(), Qt::RightToLeft) << language.code();
    }
}

// Every text that the window shows in a language is drawn in glyphs of a face that has them, from
// the faces that the project's package list installs: none falls to a face's box for a letter it
// lacks, or to nothing.
TEST(WindowInEachLanguage, DrawsEveryTextInRealGlyphs)
{
    for (const Language& language : languages()) {
        const WindowInLanguage window(language);
        window.form->model().writeBound(0, "");
        window.form->drawNextNumber();
        QStringList shown = window.texts();
        shown << window.control<QPlainTextEdit>("TaskStatement")->toPlainText();
        for (QString text : shown) {
            text.replace(QLatin1Char('\n'), QLatin1Char(' '));
            QTextLayout layout(text.trimmed(), window.form->font());
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            qsizetype glyphs = 0;
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QList<quint32> indexes = run.glyphIndexes();
                glyphs += indexes.size();
                EXPECT_EQ(std::count(indexes.begin(), indexes.end(), 0U), 0)
                    << language.code() << ": " << run.rawFont().familyName().toStdString()
                    << " has no glyph for a letter of \"" << text.toStdString() << "\"";
            }
            EXPECT_EQ(glyphs > 0, !text.trimmed().isEmpty()) << language.code() << ": \"" << text.toStdString() << "\"";
        }
    }
}

// Every message that the failure line can show, in every language, fits its band at the normal size
// with no more than a small shrink: a translation that would be drawn tiny is named.
TEST(WindowInEachLanguage, FitsEveryFailureMessageInItsBand)
{
    for (const Language& language : languages()) {
        const WindowInLanguage window(language);
        const auto* line = window.control<QLabel>("FailureLine");
        const QFontMetricsF normal(window.form->font());
        for (const IntervalKind kind :
             {IntervalKind::KindBelow, IntervalKind::KindAbove, IntervalKind::KindBetween, IntervalKind::KindOutside}) {
            for (const ErrorKind error : {ErrorKind::DivisionByZero, ErrorKind::Overflow, ErrorKind::InvalidOperation,
                                          ErrorKind::ControlFailure}) {
                const Text message = describeTickFailure(kind, error);
                const QString shown = QString::fromStdString(std::string(language.translate(message)));
                const double needed = normal.horizontalAdvance(shown) + 2 * line->margin();
                EXPECT_GE(captionShrink(needed, line->width()), kLeastShrink)
                    << language.code() << ": msgctxt \"FailureLine\" msgid \"" << message.original << "\", \""
                    << shown.toStdString() << "\", needs " << needed << " px, and its room is " << line->width()
                    << " px at the normal size";
            }
        }
    }
}
