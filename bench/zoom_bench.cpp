// One zoom step (laying the window out afresh and painting it at the new size) against one
// repaint of the window at its normal size, on Qt's offscreen platform.
#include "ui/main_form.h"
#include "ui/screen_fitting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Milliseconds of each of a number of runs of the step, as painted.
template <typename Step>
std::vector<double> timed(Step step)
{
    constexpr int kRuns = 60;
    std::vector<double> milliseconds;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer clock;
        clock.start();
        step(run);
        milliseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
    }
    return milliseconds;
}

int runZoom(int argc, char** argv)
{
    QApplication application(argc, argv);
    vornalit::MainForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 1;
    }
    const double repaint = median(timed([&form](int) { form.repaint(); }));
    const double step = median(timed([&form](int run) {
        if (run % 2 == 0) {
            form.fitting().zoomIn();
        } else {
            form.fitting().zoomOut();
        }
        form.repaint();
    }));
    std::printf("zoom step, laid out and painted afresh (median of 60): %.2f ms; one repaint at 100 %%: %.2f ms\n",
                step, repaint);
    std::printf("%-32s %5.2fx one repaint; %.2f ms (aim: within one frame, 16 ms)%s\n", "zoom step", step / repaint,
                step, step <= 16.0 ? "" : "  MISSED");
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return runZoom(argc, argv);
}
