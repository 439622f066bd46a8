#include "ui/main_form.h"

#include "form/build_settings.h"
#include "form/window_description.h"
#include "runtime/error.h"
#include "ui/accessible_roles.h"
#include "ui/application_language.h"
#include "ui/bound_field.h"
#include "ui/interval_pictures.h"
#include "ui/qt_text.h"
#include "ui/screen_fitting.h"
#include "ui/share_dialog.h"

#include <QGlyphRun>
#include <QGroupBox>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextLayout>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vornalit {

namespace {

QColor colour(Rgb rgb)
{
    return {rgb.red, rgb.green, rgb.blue};
}

QRect inPixels(TwipsArea area, double zoom)
{
    const PixelArea pixels = toPixels(area, zoom);
    return {pixels.left, pixels.top, pixels.width, pixels.height};
}

// The window's font at the zoom.
QFont fontAt(double zoom)
{
    const WindowDescription& window = mainFormDescription();
    QStringList families;
    for (const std::string_view family : window.fontFamilies) {
        families << text(family);
    }
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(window.fontPoints * zoom);
    return font;
}

// The font a step smaller, as the shrink asks, and at least a quarter point smaller: sizes round to
// the screen's pixels, so a shrink of a hair could give the same size again.
void shrinkFont(QFont& font, double shrink)
{
    constexpr double kLeastStep = 0.25;  // points
    font.setPointSizeF(std::min(font.pointSizeF() * shrink, font.pointSizeF() - kLeastStep));
}

// The font, or a smaller one in which what it draws fits: shrinkFor gives the factor that a font
// needs (captionShrink), 1 where it fits. Font sizes are not exactly proportional to a text's
// size, so a few steps may be needed.
template <typename ShrinkFor>
QFont fittedFont(QFont font, ShrinkFor shrinkFor)
{
    constexpr int kMostSteps = 8;
    for (int step = 0; step < kMostSteps; ++step) {
        const double shrink = shrinkFor(font);
        if (shrink >= 1.0) {
            break;
        }
        shrinkFont(font, shrink);
    }
    return font;
}

// How far below the top of its line the lowest ink of a text stands, in whichever faces draw its
// letters: a face of another script (a CJK one) stands taller than the window's own.
double inkDepth(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    double depth = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype glyph = 0; glyph < glyphs.size(); ++glyph) {
            depth = std::max(depth, run.rawFont().boundingRect(glyphs[glyph]).bottom() + places[glyph].y());
        }
    }
    return depth;
}

bool hasCaption(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::Frame || kind == ControlKind::OptionButton ||
        kind == ControlKind::CommandButton;
}

// The control in the font, or in a smaller one where its caption would not fit on one line, or
// would reach below the control (a frame's, below the band above what it holds). What the control
// draws beside its caption (an option's indicator) keeps its size, so the font shrinks in steps
// until the whole fits.
void setFittingFont(QWidget* control, const QFont& font)
{
    auto* frame = qobject_cast<QGroupBox*>(control);
    const QString caption = frame != nullptr ? frame->title() : control->property("text").toString();
    double depthRoom = control->height();
    if (frame != nullptr) {
        QStyleOptionGroupBox box;
        box.initFrom(frame);
        box.text = caption;
        box.subControls = QStyle::SC_GroupBoxLabel;
        const QRect band = frame->style()->subControlRect(QStyle::CC_GroupBox, &box, QStyle::SC_GroupBoxLabel, frame);
        depthRoom = frame->childrenRect().top() - band.top();
    }
    control->setFont(fittedFont(font, [control, frame, &caption, depthRoom](const QFont& tried) {
        control->setFont(tried);
        // A group box's own size hint counts what it holds; its least one is its caption's.
        const int width = frame != nullptr ? frame->minimumSizeHint().width() : control->sizeHint().width();
        return std::min(captionShrink(width, control->width()), captionShrink(inkDepth(caption, tried), depthRoom));
    }));
}

// Buttons fill with the Button role and other widgets with Window: the widget's own role serves both.
// A fixed light background brings its dark texts, so that a dark system palette, which the rest
// of the window follows, leaves them readable; an option's indicator is drawn light with a dark dot.
void fillBackground(QWidget* widget, Rgb rgb)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour(rgb));
    palette.setColor(widget->foregroundRole(), Qt::black);
    if (qobject_cast<QRadioButton*>(widget) != nullptr) {
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

QLabel* centredLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// A style sheet, unlike a palette, shows the face colour under every style.
QString buttonFace(Rgb rgb)
{
    const QString face = colour(rgb).name();
    return QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px outset %1; }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:focus { border: 2px solid black; }")
        .arg(face);
}

QPlainTextEdit* lockedText(const QString& lines, QWidget* parent)
{
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setPlainText(lines);
    return box;
}

}  // namespace

MainForm::MainForm(const Language& language, Presets presets, QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                  Qt::MSWindowsFixedSizeDialogHint),
      model_(*this, language, std::move(presets)),
      pageAddress_(kPageAddress)
{
    const WindowDescription& window = mainFormDescription();
    installAccessibleRoles(inLanguage(window.programName));
    // Assistive technology reads the window's texts in a voice of its language.
    setLocale(QLocale(codeOf(language)));
    // Mirrors what Qt draws of each control (an option's indicator, the texts' alignment); the
    // controls' places are mirrored by the layout of the language (layOut).
    setLayoutDirection(language.rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    setWindowTitle(QString::fromStdString(windowCaption(kWebAddress, language)));
    fillBackground(this, window.background);
    // Before the controls, which then measure their texts once, in the font they show.
    setFont(fontAt(1.0));

    createTitle();
    createKindFrame();
    createButtons();
    createResultList();
    createPictures();
    createBoundRow();
    createTaskTexts();
    createFailureLine();
    setTabOrderAsIndexed();
    fitting_ = new ScreenFitting(*this, [this](double zoom, QPoint origin) { layOut(zoom, origin); });

    tickTimer_ = new QTimer(this);
    tickTimer_->setTimerType(Qt::PreciseTimer);
    tickTimer_->setInterval(window.tickMilliseconds);
    connect(tickTimer_, &QTimer::timeout, this, &MainForm::drawNextNumber);
    tickTimer_->start();

    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this, &MainForm::share);

    model_.start();
    taskStatement_->setFocus();
}

void MainForm::setPageAddress(std::string address)
{
    pageAddress_ = std::move(address);
}

void MainForm::share()
{
    const std::string query = model_.share();
    auto* tool = new ShareDialog(model_.language(),
                                 pageAddress_.empty() ? std::string() : sharedAddress(pageAddress_, query), this);
    // The focus goes back where it was once the tool closes.
    QWidget* focused = focusWidget();
    connect(tool, &QDialog::finished, this, [focused] {
        if (focused != nullptr) {
            focused->setFocus();
        }
    });
    tool->show();
    tool->activateWindow();  // where no window manager gives it the keyboard
}

template <typename Control>
Control* MainForm::placed(Control* control, std::string_view name)
{
    const ControlDescription& description = describedControl(name);
    control->setObjectName(text(name));
    if (description.background) {
        fillBackground(control, *description.background);
    }
    if (!description.accessibleName.empty()) {
        control->setAccessibleName(inLanguage(description.accessibleName));
    }
    if (!description.visible) {
        control->hide();
    }
    controls_.emplace_back(control, &description);
    return control;
}

void MainForm::createTitle()
{
    title_ = placed(centredLabel(captionOf("Title"), this), "Title");
}

void MainForm::createKindFrame()
{
    kindFrame_ = placed(new QGroupBox(captionOf("KindFrame"), this), "KindFrame");
    for (int index = 0; index < 4; ++index) {
        const std::string_view name = kKindOptions.at(static_cast<std::size_t>(index));
        auto* option = placed(new QRadioButton(captionOf(name), kindFrame_), name);
        // Whatever checks an option (a click, a key, an accessibility action or the program), its
        // Click runs, as the option's becoming the chosen one raises it.
        connect(option, &QRadioButton::toggled, this, [this, index](bool checked) {
            const auto kind = static_cast<IntervalKind>(index);
            if (checked && kind != model_.kind()) {
                model_.chooseKind(kind);
            }
        });
        kindOptions_.at(static_cast<std::size_t>(index)) = option;
    }
}

void MainForm::createButtons()
{
    const auto button = [this](std::string_view name, void (WindowModel::*pressed)()) {
        auto* made = placed(new QPushButton(captionOf(name), this), name);
        made->setStyleSheet(buttonFace(*describedControl(name).background));
        made->setAutoDefault(true);  // Enter and the keypad's Enter press the focused button, as Space does
        connect(made, &QPushButton::clicked, this, [this, pressed] { (model_.*pressed)(); });
        return made;
    };
    showNumbersButton_ = button("ShowNumbersButton", &WindowModel::showNumbers);
    pauseButton_ = button("PauseButton", &WindowModel::pause);
}

void MainForm::createResultList()
{
    numbersList_ = placed(new QListWidget(this), "NumbersList");
    // The seven rows share the list's height, whatever the font's line height, so all of them
    // show and none scrolls away.
    numbersList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numbersList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    numbersList_->setUniformItemSizes(true);
    // A row that does not fit is drawn smaller (fitRow): "50000…" would hide the number.
    numbersList_->setTextElideMode(Qt::ElideNone);
    for (const std::string& row : model_.rows().rows()) {
        numbersList_->addItem(QString::fromStdString(row));
    }
}

void MainForm::createPictures()
{
    picture_ = placed(new QLabel(this), "Picture");
    picture_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture_->setLineWidth(2);
    // The number line runs left to right in every language.
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignTop);
    picture_->setBackgroundRole(QPalette::Button);
    picture_->setAutoFillBackground(true);
    for (int index = 0; index < 4; ++index) {
        diagrams_.at(static_cast<std::size_t>(index)) = placed(new QLabel(this),
                                                               kDiagrams.at(static_cast<std::size_t>(index)));
    }
}

void MainForm::createBoundRow()
{
    boundLabels_[0] = placed(centredLabel(captionOf(kBoundLabels[0]), this), kBoundLabels[0]);
    for (int index = 0; index < 2; ++index) {
        const std::string_view name = kBoundFields.at(static_cast<std::size_t>(index));
        auto* field = placed(
            new BoundField(describedControl(name).typingLimit, QString::fromStdString(model_.boundText(index)), this),
            name);
        connect(field, &BoundField::edited, this, [this, index, field](const QString& now) {
            model_.editBound(index, now.toStdString(), field->hasFocus());
        });
        connect(field, &BoundField::editingEnded, this, [this] { model_.endEditing(); });
        boundFields_.at(static_cast<std::size_t>(index)) = field;
    }
    boundLabels_[1] = placed(centredLabel(captionOf(kBoundLabels[1]), this), kBoundLabels[1]);
    // The labels name their fields for assistive technology, and follow the layout of the kind.
    for (QLabel* label : boundLabels_) {
        label->setBuddy(controlNamed(describedControl(label->objectName().toStdString()).labelFor));
    }
}

void MainForm::createTaskTexts()
{
    taskStatement_ = placed(lockedText(captionOf("TaskStatement"), this), "TaskStatement");
    quotation_ = placed(lockedText(captionOf("Quotation"), this), "Quotation");
}

void MainForm::createFailureLine()
{
    failureLabel_ = placed(new QLabel(this), "FailureLine");
    failureLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    failureLabel_->hide();  // shown with a message
    QPalette palette = failureLabel_->palette();
    palette.setColor(QPalette::WindowText, colour(mainFormDescription().failureColour));
    failureLabel_->setPalette(palette);
}

// Labels, the frame and the pictures take no focus, so the chain holds the others in order.
void MainForm::setTabOrderAsIndexed()
{
    auto byTabIndex = controls_;
    std::ranges::sort(byTabIndex, {}, [](const auto& control) { return control.second->tabIndex; });
    QWidget* previous = nullptr;
    for (const auto& [control, description] : byTabIndex) {
        if (control->focusPolicy() == Qt::NoFocus || description->tabIndex < 0) {
            continue;
        }
        if (previous != nullptr) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}

bool MainForm::event(QEvent* event)
{
    // The icon is drawn at every size that the window manager asks for, and is no part of what the
    // pupil first sees: it is given once the window has been painted.
    if (event->type() == QEvent::Paint && !iconGiven_) {
        iconGiven_ = true;
        QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(QStringLiteral(":/vornalit.svg"))); });
    }
    return QWidget::event(event);
}

ScreenFitting& MainForm::fitting() const
{
    return *fitting_;
}

// Every control at its place at the zoom, the font and the pictures at the same scale, with the
// form's top-left corner at the origin given, where the window is larger than the form.
void MainForm::layOut(double zoom, QPoint origin)
{
    const WindowDescription& window = mainFormDescription();
    // The style draws the options' indicators and the scroll bars at one size; they grow with the
    // rest, set before the controls take their places so that the scroll areas lay them out anew.
    const auto scaled = [this, zoom](QStyle::PixelMetric metric) {
        return static_cast<int>(std::lround(style()->pixelMetric(metric) * zoom));
    };
    kindFrame_->setStyleSheet(zoom == 1.0 ? QString()
                                          : QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }")
                                                .arg(scaled(QStyle::PM_ExclusiveIndicatorWidth)));
    for (QPlainTextEdit* box : {taskStatement_, quotation_}) {
        box->setStyleSheet(
            zoom == 1.0
                ? QString()
                : QStringLiteral("QScrollBar:vertical { width: %1px; }").arg(scaled(QStyle::PM_ScrollBarExtent)));
    }
    const QFont font = fontAt(zoom);
    setFont(font);
    for (const auto& [control, description] : controls_) {
        QRect area = inPixels(laidOutArea(*description, model_.language().rightToLeft()), zoom);
        if (description->container.empty()) {
            area.translate(origin);
        }
        control->setGeometry(area);
    }
    // Once every control has its place: a frame's caption fits the band above what it holds.
    for (const auto& [control, description] : controls_) {
        // Each control takes the font itself: one with a style sheet would not take it from the window.
        if (hasCaption(description->kind)) {
            setFittingFont(control, font);
        } else {
            control->setFont(font);
        }
    }
    rowSize_ = QSize(numbersList_->contentsRect().width(),
                     numbersList_->contentsRect().height() / static_cast<int>(window.rowCount));
    for (int row = 0; row < numbersList_->count(); ++row) {
        numbersList_->item(row)->setSizeHint(rowSize_);
        fitRow(numbersList_->item(row));
    }
    const std::array<QPixmap, 4> pictures = renderIntervalPictures(devicePixelRatioF(), zoom,
                                                                   codeOf(model_.language()));
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        diagrams_.at(index)->setPixmap(pictures.at(index));
    }
    if (!picture_->pixmap().isNull()) {
        showPicture();
    }
}

QWidget* MainForm::controlNamed(std::string_view name) const
{
    for (const auto& [control, description] : controls_) {
        if (description->name == name) {
            return control;
        }
    }
    throw RuntimeError(ErrorKind::ControlFailure, "Няма такъв елемент: ", name);
}

IntervalKind MainForm::intervalKind() const
{
    return model_.kind();
}

void MainForm::drawNextNumber()
{
    model_.tick();
}

WindowModel& MainForm::model()
{
    return model_;
}

QString MainForm::inLanguage(Text shown) const
{
    return text(model_.translated(shown));
}

QString MainForm::captionOf(std::string_view name) const
{
    return text(model_.caption(name));
}

void MainForm::showKind()
{
    const auto chosen = static_cast<std::size_t>(model_.kind());
    // The group is one tab stop, the chosen option, from either side; Qt sets this only once an
    // option has had the focus.
    for (QRadioButton* option : kindOptions_) {
        option->setFocusPolicy(option == kindOptions_.at(chosen) ? Qt::StrongFocus : Qt::ClickFocus);
    }
    kindOptions_.at(chosen)->setChecked(true);
    boundLabels_[0]->setText(captionOf(kBoundLabels[0]));
    boundFields_[1]->setVisible(model_.twoBounds());
    boundLabels_[1]->setVisible(model_.twoBounds());
    if (model_.twoBounds()) {
        boundLabels_[1]->setText(captionOf(kBoundLabels[1]));
    }
    showPicture();
}

void MainForm::showPicture()
{
    // The same picture object as the hidden holder's: QPixmap shares its data, nothing is copied.
    picture_->setPixmap(diagrams_.at(static_cast<std::size_t>(model_.kind()))->pixmap());
    picture_->setAccessibleDescription(text(model_.pictureDescription()));
}

void MainForm::showBoundText(int field)
{
    boundFields_.at(static_cast<std::size_t>(field))->setTextWhole(QString::fromStdString(model_.boundText(field)));
}

void MainForm::showDrawing()
{
    if (!model_.running()) {
        tickTimer_->stop();
    } else if (!tickTimer_->isActive()) {
        tickTimer_->start();  // starting an active QTimer would restart its interval
    }
}

// The line is a notification to assistive technology, which speaks it as it shows: so it shows
// with each new message, and hides when there is none.
void MainForm::showFailure()
{
    const QString shown = text(model_.failure());
    failureLabel_->setText(shown);
    setFittingFont(failureLabel_, font());
    failureLabel_->setAccessibleName(shown);
    failureLabel_->hide();
    failureLabel_->setVisible(!shown.isEmpty());
}

// The desktop window takes its language once, before it is made.
void MainForm::showLanguage()
{
}

// A row in the list's font, or in a smaller one where its number would not fit the row: a number
// is never cut to another one.
void MainForm::fitRow(QListWidgetItem* row) const
{
    // The style keeps a margin on either side of an item's text.
    const int margins = 2 *
        (numbersList_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, numbersList_) + 1);
    const int room = rowSize_.width() - margins;
    const QFont font = fittedFont(numbersList_->font(), [row, room](const QFont& tried) {
        return captionShrink(QFontMetricsF(tried).horizontalAdvance(row->text()), room);
    });
    row->setData(Qt::FontRole, font != numbersList_->font() ? QVariant(font) : QVariant());
}

void MainForm::showRolledRow(const std::string& row)
{
    // The current row stays where it is while the texts roll through it: a current row that moved
    // on every tick would send assistive technology a focus event for it twice a second.
    const int current = numbersList_->currentRow();
    const QSignalBlocker quiet(numbersList_->selectionModel());
    delete numbersList_->takeItem(0);
    auto* rolledIn = new QListWidgetItem(QString::fromStdString(row));
    rolledIn->setSizeHint(rowSize_);
    fitRow(rolledIn);
    numbersList_->addItem(rolledIn);
    numbersList_->setCurrentRow(current);
}

}  // namespace vornalit
