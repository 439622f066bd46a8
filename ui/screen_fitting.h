#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include <functional>

class QShortcut;
class QWidget;

namespace vornalit {

// The window's size on the screen: its zoom steps, from the keys and the wheel; full screen; and
// what the window manager or the compositor does to it (maximise, full screen, restore). The
// window lays its form out at the zoom and origin that this gives it.
class ScreenFitting : public QObject {
    Q_OBJECT

public:
    using LayOut = std::function<void(double zoom, QPoint origin)>;

    // Fits the window, whose controls exist, at the normal size, centred on its screen.
    ScreenFitting(QWidget& window, LayOut layOut);

    // The whole window larger or smaller by one step, for a projector; the program starts at 1.
    double zoom() const;
    void zoomIn();
    void zoomOut();
    void resetZoom();
    // Full screen shows the form as large as fits, centred; it returns to the zoom it had.
    void toggleFullScreen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createKeys();
    void turnWheel(int eighthsOfADegree);
    void showZoomed(double zoom);
    void holdSize(QSize size);
    void fitForm();
    bool fillsScreen() const;
    void fillScreen();
    void leaveFullScreen();
    void stateChanged(Qt::WindowStates oldState);

    QWidget& window_;
    LayOut layOut_;
    double zoom_ = 1.0;
    QSize fittedTo_;       // the window's size when the form was last laid out
    int wheelTurned_ = 0;  // eighths of a degree towards the next zoom step
    bool fullScreen_ = false;
    QShortcut* leaveFullScreen_ = nullptr;
};

}  // namespace vornalit
