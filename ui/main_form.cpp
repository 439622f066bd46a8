#include "ui/main_form.h"

#include "core/rolling_list.h"
#include "core/tick_failure.h"
#include "runtime/error.h"
#include "ui/bound_field.h"
#include "ui/build_settings.h"
#include "ui/interval_pictures.h"
#include "ui/task_texts.h"

#include <QAccessible>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>

namespace vornalit {

namespace {

// Positions and sizes as the window's description gives them, in twips: 15 to a pixel at 96 dpi.
struct Twips {
    int left;
    int top;
    int width;
    int height;
};

QRect inPixels(Twips area)
{
    constexpr int kTwipsPerPixel = 15;
    return {area.left / kTwipsPerPixel, area.top / kTwipsPerPixel, area.width / kTwipsPerPixel,
            area.height / kTwipsPerPixel};
}

constexpr QSize kClientSize(481, 424);
constexpr QRgb kWindowColour = qRgb(192, 192, 255);
constexpr QRgb kLabelColour = qRgb(255, 192, 128);
constexpr QRgb kOptionColour = qRgb(128, 128, 255);
constexpr QRgb kStartColour = qRgb(0, 255, 0);
constexpr QRgb kPauseColour = qRgb(255, 0, 0);
constexpr QRgb kFailureColour = qRgb(160, 0, 0);
constexpr int kTickMilliseconds = 500;

// Buttons fill with the Button role and other widgets with Window: the widget's own role serves both.
void fillBackground(QWidget* widget, QRgb colour)
{
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

template <typename Control>
Control* placed(Control* control, const QString& name, Twips area)
{
    control->setObjectName(name);
    control->setGeometry(inPixels(area));
    return control;
}

QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

QLabel* colouredLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    fillBackground(label, kLabelColour);
    return label;
}

// A style sheet, unlike a palette, shows the face colour under every style.
QString buttonFace(QRgb colour)
{
    const QString face = QColor(colour).name();
    return QStringLiteral("QPushButton { background-color: %1; border: 2px outset %1; }"
                          "QPushButton:pressed { border-style: inset; }"
                          "QPushButton:focus { border: 2px solid black; }")
        .arg(face);
}

QPlainTextEdit* lockedText(const char* text, const QString& name, Twips area, QWidget* parent)
{
    auto* box = placed(new QPlainTextEdit(parent), name, area);
    box->setReadOnly(true);
    box->setTabChangesFocus(true);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setPlainText(QString::fromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    return box;
}

}  // namespace

MainForm::MainForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QString::fromUtf8(kWebAddress) + QStringLiteral(" Математика - случайни числа, вид интервал"));
    setWindowIcon(QIcon(QStringLiteral(":/vornalit.svg")));
    setFixedSize(kClientSize);
    setFont(QFont(QStringLiteral("Times New Roman"), 12));
    fillBackground(this, kWindowColour);

    createTitle();
    createKindFrame();
    createButtons();
    createResultList();
    createPictures();
    createBoundRow();
    createTaskTexts();
    createFailureLine();
    setTabOrderAsIndexed();

    Timer1 = new QTimer(this);
    Timer1->setInterval(kTickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &MainForm::drawNextNumber);
    Timer1->start();

    load();

    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
    Text1[0]->setFocus();
}

void MainForm::createTitle()
{
    Label1[0] = placed(colouredLabel(QStringLiteral("Ворналит"), this), indexed("Label1", 0), {600, 0, 5895, 375});
}

void MainForm::createKindFrame()
{
    Frame1 = placed(new QGroupBox(QStringLiteral("Вид интервал"), this), QStringLiteral("Frame1"),
                    {240, 360, 2295, 1575});
    const QString captions[] = {QStringLiteral("Под граница"), QStringLiteral("Над граница"),
                                QStringLiteral("Между граници"), QStringLiteral("Извън граници")};
    for (int index = 0; index < 4; ++index) {
        auto* option = placed(new QRadioButton(captions[index], Frame1), indexed("Option1", index),
                              {120, 300 + 300 * index, 2055, 300});
        fillBackground(option, kOptionColour);
        connect(option, &QRadioButton::clicked, this, [this, index] { chooseKind(index); });
        Option1[static_cast<std::size_t>(index)] = option;
    }
}

void MainForm::createButtons()
{
    Command1[0] = placed(new QPushButton(QStringLiteral("Изведи числа"), this), indexed("Command1", 0),
                         {3000, 600, 1815, 375});
    Command1[1] = placed(new QPushButton(QStringLiteral("Пауза"), this), indexed("Command1", 1),
                         {4920, 1080, 1815, 375});
    Command1[0]->setStyleSheet(buttonFace(kStartColour));
    Command1[1]->setStyleSheet(buttonFace(kPauseColour));
    connect(Command1[0], &QPushButton::clicked, this, [this] { switchDrawing(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { switchDrawing(1); });
}

void MainForm::createResultList()
{
    List1 = placed(new QListWidget(this), QStringLiteral("List1"), {240, 2040, 975, 2055});
    List1->setAccessibleName(QStringLiteral("Изтеглени числа"));
    List1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List1->setUniformItemSizes(true);
    for (std::size_t row = 0; row < RollingList::kRowCount; ++row) {
        List1->addItem(QStringLiteral(" "));
    }
}

void MainForm::createPictures()
{
    Picture1 = placed(new QLabel(this), QStringLiteral("Picture1"), {1680, 2040, 4815, 1575});
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setBackgroundRole(QPalette::Button);
    Picture1->setAutoFillBackground(true);
    Picture1->setAccessibleName(QStringLiteral("Картина на интервала"));
    const std::array<QPixmap, 4> pictures = renderIntervalPictures(devicePixelRatioF());
    for (int index = 0; index < 4; ++index) {
        auto* holder = placed(new QLabel(this), indexed("Picture2", index),
                              {5520 + 120 * index, 1680 + 120 * index, 975, 735});
        holder->setPixmap(pictures[static_cast<std::size_t>(index)]);
        holder->hide();
        Picture2[static_cast<std::size_t>(index)] = holder;
    }
}

void MainForm::createBoundRow()
{
    Label1[1] = placed(colouredLabel(QStringLiteral("Долна граница"), this), indexed("Label1", 1),
                       {1320, 3600, 1815, 375});
    Text2[0] = placed(new BoundField(3, QStringLiteral("50"), this), indexed("Text2", 0), {3120, 3600, 615, 405});
    Text2[1] = placed(new BoundField(4, QStringLiteral("500"), this), indexed("Text2", 1), {4200, 3600, 615, 405});
    Label1[2] = placed(colouredLabel(QStringLiteral("Горна граница"), this), indexed("Label1", 2),
                       {4800, 3600, 1815, 375});
    // The labels name their fields for assistive technology, and follow the layout of the kind.
    Label1[1]->setBuddy(Text2[0]);
    Label1[2]->setBuddy(Text2[1]);
}

void MainForm::createTaskTexts()
{
    Text1[0] = lockedText(kTaskStatement, indexed("Text1", 0), {120, 4200, 6975, 2055}, this);
    Text1[0]->setAccessibleName(QStringLiteral("Задача"));
    Text1[1] = lockedText(kQuotation, indexed("Text1", 1), {600, 4680, 6735, 1815}, this);
    Text1[1]->hide();
}

void MainForm::createFailureLine()
{
    // In the free band between the buttons and the picture.
    failureLine_ = placed(new QLabel(this), QStringLiteral("FailureLine"), {2640, 1560, 4455, 375});
    failureLine_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette palette = failureLine_->palette();
    palette.setColor(QPalette::WindowText, kFailureColour);
    failureLine_->setPalette(palette);
}

void MainForm::setTabOrderAsIndexed()
{
    QWidget* const order[] = {Text1[0], Text1[1], Option1[0], Option1[1],  Option1[2],  Option1[3],
                              Text2[0], Text2[1], List1,      Command1[0], Command1[1]};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void MainForm::load()
{
    Option1[0]->setChecked(true);
    chooseKind(0);
    random_.reseed();
}

IntervalKind MainForm::intervalKind() const
{
    return intervalKind_;
}

void MainForm::chooseKind(int index)
{
    intervalKind_ = static_cast<IntervalKind>(index);
    ShowBoundFields();
    // The same picture object as the hidden holder's: QPixmap shares its data, nothing is copied.
    Picture1->setPixmap(Picture2.at(static_cast<std::size_t>(index))->pixmap());
    const QString admitted[] = {QStringLiteral("Допустими са числата под границата."),
                                QStringLiteral("Допустими са числата над границата."),
                                QStringLiteral("Допустими са числата между долната и горната граница."),
                                QStringLiteral("Допустими са числата под долната и над горната граница.")};
    Picture1->setAccessibleDescription(admitted[index]);
}

void MainForm::ShowBoundFields()
{
    if (static_cast<std::int16_t>(intervalKind_) < 2) {
        Label1[1]->setText(QStringLiteral("граница"));
        Text2[1]->setVisible(false);
        Label1[2]->setVisible(false);
    } else {
        Label1[1]->setText(QStringLiteral("Долна граница"));
        Text2[1]->setVisible(true);
        Label1[2]->setVisible(true);
        Label1[2]->setText(QStringLiteral("Горна граница"));
    }
}

void MainForm::switchDrawing(int index)
{
    if (index == 0 && !Timer1->isActive()) {
        Timer1->start();  // starting an active QTimer would restart its interval
    } else if (index == 1) {
        Timer1->stop();
    }
}

void MainForm::drawNextNumber()
{
    // A failed draw ends only this tick; the next one tries again with the fields as they are then.
    try {
        RunTick(*this, intervalKind_, random_);
        showTickFailure({});
    } catch (const RuntimeError& error) {
        showTickFailure(QString::fromStdString(describeTickFailure(intervalKind_, error.kind())));
    }
}

void MainForm::showTickFailure(const QString& message)
{
    if (failureLine_->text() == message) {
        return;
    }
    failureLine_->setText(message);
    if (!message.isEmpty()) {
        QAccessibleEvent alert(failureLine_, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

BoundField* MainForm::boundField(int field) const
{
    return Text2[boundFieldIndex(field)];
}

std::string MainForm::GetBoundText(int field) const
{
    return boundField(field)->text().toStdString();
}

void MainForm::SetBoundText(int field, const std::string& text)
{
    boundField(field)->setTextWhole(QString::fromStdString(text));
}

void MainForm::RemoveFirstRow()
{
    if (List1->count() == 0) {
        throw RuntimeError(ErrorKind::ControlFailure, "Списъкът няма редове");
    }
    delete List1->takeItem(0);
}

void MainForm::AppendRow(const std::string& text)
{
    List1->addItem(QString::fromStdString(text));
}

}  // namespace vornalit
