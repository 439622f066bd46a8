// Start-up of the window against a bare Qt window (one QWidget with one label), measured in one
// run: the time from exec until the window is first painted, the resident memory then, and the
// processor time that drawing takes once the window is up.
//
// It also times one zoom step (laying the window out afresh and painting it at the new size)
// against one repaint of the window at its normal size.
//
//   startup_bench                          runs the rounds and prints the ratios
//   startup_bench child form|bare T0 [S]   one start; T0 is the parent's monotonic clock before exec,
//                                          S the seconds to keep drawing after the first paint
//   startup_bench zoom                     the zoom step against the repaint
#include "ui/main_form.h"
#include "ui/screen_fitting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::int64_t monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return 0;
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Notes the first paint of the window it watches.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && at == 0) {
            at = monotonicNanoseconds();
            QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }
    std::int64_t at = 0;
};

int runChild(int argc, char** argv)
{
    const std::string kind = argv[2];
    const std::int64_t execAt = std::stoll(argv[3]);
    const int drawingSeconds = argc > 4 ? std::atoi(argv[4]) : 0;

    QApplication application(argc, argv);
    std::unique_ptr<QWidget> window;
    if (kind == "form") {
        window = std::make_unique<vornalit::MainForm>();
    } else {
        window = std::make_unique<QWidget>();
        new QLabel(QStringLiteral("Ворналит"), window.get());
    }
    FirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    QApplication::exec();
    const long resident = residentKilobytes();

    double drawingShare = 0;
    if (drawingSeconds > 0) {
        const double before = processorSeconds();
        QTimer::singleShot(drawingSeconds * 1000, [] { QCoreApplication::exit(0); });
        QApplication::exec();
        drawingShare = (processorSeconds() - before) / drawingSeconds;
    }
    std::printf("%lld %ld %.6f\n", static_cast<long long>(firstPaint.at - execAt), resident, drawingShare);
    return 0;
}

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

struct Start {
    double milliseconds;
    double residentKilobytes;
    double processorShare;
};

Start startOnce(const char* self, const char* kind, int drawingSeconds)
{
    const std::string command = std::string(self) + " child " + kind + " " + std::to_string(monotonicNanoseconds()) +
        " " + std::to_string(drawingSeconds);
    FILE* child = popen(command.c_str(), "r");
    long long nanoseconds = 0;
    long resident = 0;
    double share = 0;
    if (child == nullptr || std::fscanf(child, "%lld %ld %lf", &nanoseconds, &resident, &share) != 3) {
        std::fprintf(stderr, "the %s start gave no measurement\n", kind);
        std::exit(1);
    }
    pclose(child);
    return {static_cast<double>(nanoseconds) / 1e6, static_cast<double>(resident), share};
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && std::string(argv[1]) == "child") {
        return runChild(argc, argv);
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (argc >= 2 && std::string(argv[1]) == "zoom") {
        return runZoom(argc, argv);
    }
    constexpr int kRounds = 41;
    std::vector<double> formTimes;
    std::vector<double> bareTimes;
    std::vector<double> formMemory;
    std::vector<double> bareMemory;
    for (int round = 0; round < kRounds; ++round) {  // alternating, so that both see the same noise
        const Start form = startOnce(argv[0], "form", 0);
        const Start bare = startOnce(argv[0], "bare", 0);
        formTimes.push_back(form.milliseconds);
        bareTimes.push_back(bare.milliseconds);
        formMemory.push_back(form.residentKilobytes);
        bareMemory.push_back(bare.residentKilobytes);
    }
    const Start drawing = startOnce(argv[0], "form", 5);

    const double timeRatio = median(formTimes) / median(bareTimes);
    const double memoryRatio = median(formMemory) / median(bareMemory);
    std::printf("start-up, exec to first paint (median of %d): window %.1f ms, bare window %.1f ms\n", kRounds,
                median(formTimes), median(bareTimes));
    std::printf("resident memory once shown: window %.0f KiB, bare window %.0f KiB\n", median(formMemory),
                median(bareMemory));
    std::printf("%-32s %5.2fx the bare window (aim: within 1.25x)%s\n", "start-up time", timeRatio,
                timeRatio <= 1.25 ? "" : "  MISSED");
    std::printf("%-32s %5.2fx the bare window (aim: within 1.25x)%s\n", "resident memory", memoryRatio,
                memoryRatio <= 1.25 ? "" : "  MISSED");
    std::printf("%-32s %5.2f%% of one core over 5 s (aim: below 1%%)%s\n", "processor while drawing",
                100 * drawing.processorShare, drawing.processorShare < 0.01 ? "" : "  MISSED");
    return 0;
}
