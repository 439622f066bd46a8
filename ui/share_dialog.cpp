#include "ui/share_dialog.h"

#include "form/share_texts.h"
#include "runtime/qr_code.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <string_view>

namespace vornalit {

namespace {

// The code of the address with its quiet zone, each module a whole number of pixels, as large as
// the height allows: a camera reads sharp squares best.
QPixmap codeOf(const std::string& address, int height)
{
    const QrCode code(address, kCodeCorrection);
    const int modules = code.side() + 2 * kCodeQuietZone;
    QImage image(modules, modules, QImage::Format_Mono);
    image.fill(1);
    for (int y = 0; y < code.side(); ++y) {
        for (int x = 0; x < code.side(); ++x) {
            image.setPixel(x + kCodeQuietZone, y + kCodeQuietZone, code.dark(x, y) ? 0 : 1);
        }
    }
    const int side = std::max(1, height / modules) * modules;
    return QPixmap::fromImage(image.scaled(side, side, Qt::KeepAspectRatio, Qt::FastTransformation));
}

}  // namespace

// A click outside the tool, on the window, closes it.
bool ShareDialog::eventFilter(QObject* watched, QEvent* event)
{
    auto* clicked = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::MouseButtonPress && clicked != nullptr && clicked->window() != this) {
        reject();
    }
    return QDialog::eventFilter(watched, event);
}

ShareDialog::ShareDialog(const Language& language, const std::string& address, QWidget* window) : QDialog(window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    qApp->installEventFilter(this);
    setWindowTitle(text(language.translate(kShareTool)));
    setAccessibleName(windowTitle());
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));

    auto* layout = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    // An address has no blanks to break at: it wraps anywhere, and reads and copies as it stands.
    auto* shownAddress = new QPlainTextEdit(this);
    shownAddress->setReadOnly(true);
    shownAddress->setFrameShape(QFrame::NoFrame);
    shownAddress->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    shownAddress->setTabChangesFocus(true);
    const int height = window->height();
    column->addWidget(shownAddress);
    if (address.empty()) {
        shownAddress->setPlainText(text(language.translate(kShareNoAddress)));
    } else {
        auto* code = new QLabel(this);
        code->setPixmap(codeOf(address, height));
        code->setAccessibleName(text(language.translate(kShareCodeName)));
        code->setAccessibleDescription(text(address));
        layout->addWidget(code);
        shownAddress->setPlainText(text(address));
        auto* copy = new QPushButton(text(language.translate(kShareCopy)), this);
        connect(copy, &QPushButton::clicked, this, [address] { QApplication::clipboard()->setText(text(address)); });
        column->addWidget(copy);
    }
    auto* close = new QPushButton(text(language.translate(kShareClose)), this);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    column->addWidget(close);
    column->addStretch();
    layout->addLayout(column);
    layout->setContentsMargins(0, 0, layout->spacing(), layout->spacing());
    // The tool's key closes it as it opened it.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_L), this), &QShortcut::activated, this, &QDialog::reject);

    // Over the window, as tall as it is, and wide enough for the address beside the code.
    const QRect over(window->mapToGlobal(QPoint(0, 0)), window->size());
    constexpr int kAddressWidth = 240;
    resize(address.empty() ? window->width() : height + kAddressWidth, height);
    move(over.center() - rect().center());
}

}  // namespace vornalit
