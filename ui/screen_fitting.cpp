#include "ui/screen_fitting.h"

#include "form/window_description.h"
#include "form/zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

namespace vornalit {

namespace {

QSize formSize(double zoom)
{
    const WindowDescription& window = mainFormDescription();
    return {toPixels(window.clientWidth, zoom), toPixels(window.clientHeight, zoom)};
}

// The largest zoom at which the form fits the room.
double largestZoomWithin(QSize room)
{
    const QSize normal = formSize(1.0);
    return std::min(static_cast<double>(room.width()) / normal.width(),
                    static_cast<double>(room.height()) / normal.height());
}

// How long the window manager or the compositor is given to answer a change of the window's state
// before the window goes on by itself.
constexpr int kPlatformAnswer = 250;  // milliseconds

// Wayland lets only the compositor place windows, and it may resize one before telling it.
bool placedByCompositor()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

ScreenFitting::ScreenFitting(QWidget& window, LayOut layOut)
    : QObject(&window),
      window_(window),
      layOut_(std::move(layOut))
{
    createKeys();
    showZoomed(zoom_);
}

// The keys work whatever control has the focus; the wheel is watched on every control.
void ScreenFitting::createKeys()
{
    const auto keys = [this](const QList<QKeySequence>& sequences, void (ScreenFitting::*action)()) {
        auto* shortcut = new QShortcut(&window_);
        shortcut->setKeys(sequences);
        connect(shortcut, &QShortcut::activated, this, action);
        // A plus pressed with Shift matches several of one action's keys, which Qt calls ambiguous.
        connect(shortcut, &QShortcut::activatedAmbiguously, this, action);
        return shortcut;
    };
    // Ctrl with the plus as people press it: with or without Shift, or on the keypad.
    keys({QKeySequence::ZoomIn, QKeySequence(Qt::ControlModifier | Qt::Key_Equal),
          QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Equal),
          QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Plus),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
         &ScreenFitting::zoomIn);
    keys({QKeySequence::ZoomOut, QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
         &ScreenFitting::zoomOut);
    keys({QKeySequence(Qt::ControlModifier | Qt::Key_0),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
         &ScreenFitting::resetZoom);
    keys({QKeySequence(Qt::Key_F11)}, &ScreenFitting::toggleFullScreen);
    leaveFullScreen_ = keys({QKeySequence(Qt::Key_Escape)}, &ScreenFitting::toggleFullScreen);
    leaveFullScreen_->setEnabled(false);
    for (QWidget* watched : window_.findChildren<QWidget*>()) {
        watched->installEventFilter(this);
    }
    window_.installEventFilter(this);
}

bool ScreenFitting::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel: {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers().testFlag(Qt::ControlModifier)) {
            turnWheel(wheel->angleDelta().y());
            return true;
        }
        break;
    }
    case QEvent::WindowStateChange:
        if (watched == &window_) {
            stateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        }
        break;
    case QEvent::Resize:
        if (watched == &window_ && window_.size() != fittedTo_) {
            fitForm();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFitting::turnWheel(int eighthsOfADegree)
{
    // A notch is 120 eighths of a degree; a touchpad sends many smaller turns.
    constexpr int kNotch = 120;
    wheelTurned_ += eighthsOfADegree;
    for (; wheelTurned_ >= kNotch; wheelTurned_ -= kNotch) {
        zoomIn();
    }
    for (; wheelTurned_ <= -kNotch; wheelTurned_ += kNotch) {
        zoomOut();
    }
}

double ScreenFitting::zoom() const
{
    return zoom_;
}

void ScreenFitting::zoomIn()
{
    // The window with its frame fits the screen's available area.
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    showZoomed(zoomedIn(zoom_, largestZoomWithin(window_.screen()->availableGeometry().size() - frame)));
}

void ScreenFitting::zoomOut()
{
    showZoomed(zoomedOut(zoom_));
}

void ScreenFitting::resetZoom()
{
    showZoomed(1.0);
}

// The zoom keys wait while the window fills the screen. The window grows about its centre where
// the platform places windows. A compositor keeps a window where it put it, so a window that grew
// there could run off the screen: it is shown anew, for the compositor to place it again whole.
// It shows once the event loop has finished hiding it: shown at once, Qt would at times lose track
// of the keyboard focus that the compositor gives the new window, and the zoom keys would stop.
void ScreenFitting::showZoomed(double zoom)
{
    if (fillsScreen()) {
        return;
    }
    const bool grows = zoom > zoom_;
    zoom_ = zoom;
    holdSize(formSize(zoom_));
    fitForm();
    if (!placedByCompositor()) {
        window_.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window_.size(),
                                                window_.screen()->availableGeometry()));
    } else if (grows && window_.isVisible()) {
        window_.hide();
        QTimer::singleShot(0, &window_, &QWidget::show);
    }
}

// Where the platform places windows, the window's size is the form's. A Wayland compositor
// maximises a window (from its own keys or the decoration's button) before the window hears of
// it, and cuts off a client that then keeps another size: there the form's size is only the
// least, and a larger window shows the form centred.
void ScreenFitting::holdSize(QSize size)
{
    if (placedByCompositor()) {
        window_.setMinimumSize(size);
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window_.resize(size);
    } else {
        window_.setFixedSize(size);
    }
}

// The form at the zoom, centred in the window, or as large as fits while the window fills the screen.
void ScreenFitting::fitForm()
{
    fittedTo_ = window_.size();
    const double zoom = fillsScreen() ? largestZoomWithin(fittedTo_) : zoom_;
    const QSize form = formSize(zoom);
    layOut_(zoom,
            QPoint(std::max(0, (fittedTo_.width() - form.width()) / 2),
                   std::max(0, (fittedTo_.height() - form.height()) / 2)));
}

void ScreenFitting::toggleFullScreen()
{
    if (fillsScreen()) {
        leaveFullScreen();
        window_.showNormal();
        return;
    }
    fullScreen_ = true;
    fillScreen();
    window_.showFullScreen();
    // Where no window manager answers by taking the window to full screen, it takes the screen
    // itself; a window manager's own answer it leaves alone.
    QTimer::singleShot(kPlatformAnswer, this, [this] {
        if (fullScreen_ && window_.size() != window_.screen()->geometry().size()) {
            window_.setGeometry(window_.screen()->geometry());
        }
    });
}

// Full screen or maximised, whoever asked for it (F11, the window manager, the compositor): the
// window takes the size it is given. The window keeps its own word for full screen too: without a
// window manager the platform may report the window as normal while it still fills the screen.
bool ScreenFitting::fillsScreen() const
{
    return fullScreen_ || (window_.windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized)) != 0;
}

// A window manager refuses full screen to a window whose size is fixed, so it is freed first.
void ScreenFitting::fillScreen()
{
    leaveFullScreen_->setEnabled(true);
    window_.setMinimumSize(0, 0);
    window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    fitForm();
}

// The window's own size comes back once the platform has answered: a Wayland compositor cuts off a
// client that shows another size while it still holds the window maximised.
void ScreenFitting::leaveFullScreen()
{
    fullScreen_ = false;
    leaveFullScreen_->setEnabled(false);
    QTimer::singleShot(kPlatformAnswer, this, [this] {
        if (!fillsScreen()) {
            showZoomed(zoom_);
        }
    });
}

void ScreenFitting::stateChanged(Qt::WindowStates oldState)
{
    const Qt::WindowStates filling = Qt::WindowFullScreen | Qt::WindowMaximized;
    if (fillsScreen()) {
        fillScreen();
    } else if ((oldState & filling) != 0) {
        leaveFullScreen();
    }
}

}  // namespace vornalit
