/*
 * Measures the simulator against a bare Qt window and prints one table row per figure, with the
 * limit that it has to keep. Starting times and memory come from child processes, which are driven
 * over their standard input and output. Later tab openings and idle repaints are measured in this
 * process, and for first openings the program runs itself again with an option. A row that misses
 * its limit sets a shared flag, which decides the exit code.
 */
#include "benchmarks/barewindow.h"
#include "simulator/host/messages.h"
#include "simulator/widgets/look.h"
#include "tests/support/touchscreen.h"
#include "tests/support/tour.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Odd, as Repeats is, so that the median is a single middle sample: index 10 of 21, or index 50 of
// 101.
constexpr int Starts = 21;
constexpr int Repeats = 101;
constexpr int Restarts = 100;
constexpr int IdleMs = 1200; // Long enough for the clock and the GPS fix to tick.
constexpr char FirstOpeningOption[] = "--first-opening";

const QStringList tabs{"key_display", "key_audio", "key_wifi",  "key_bluetooth",
                       "key_camera",  "key_radio", "key_about", "key_general"};

using Samples = std::vector<double>;
using SamplesByTab = QMap<QString, Samples>;

// Takes a copy, because sorting must not reorder the caller's samples. There must be at least one,
// or at() throws.
double median(Samples samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

template <typename Work>
double milliseconds(Work work)
{
    QElapsedTimer clock;
    clock.start();
    work();
    // Counting in nanoseconds keeps the fraction: 1,500,000 ns gives 1.5 ms.
    return double(clock.nsecsElapsed()) / 1e6;
}

// Set by a row that misses its limit and not cleared again, so measureAll() need only look at it
// once, at the end.
bool anyMissed = false;

// In the columns of the README's table of figures.
void printRow(const char *what, const QString &ours, const QString &bare, const QString &ratio,
              const QString &limit, bool met)
{
    anyMissed |= !met;
    std::printf("%-36s %10s %10s %6s %6s  %s\n", what, qPrintable(ours), qPrintable(bare),
                qPrintable(ratio), qPrintable(limit), met ? "" : "MISSED");
}

void report(const char *what, double ours, double bare, const char *unit, double limit)
{
    const auto amount = [unit](double value) {
        return QString("%1 %2").arg(value, 0, 'f', 2).arg(unit);
    };
    // The unrounded ratio is judged, not the printed one: against a limit of 2, a ratio of 2.004
    // prints as 2.00 and still misses.
    printRow(what, amount(ours), amount(bare), QString::number(ours / bare, 'f', 2),
             QString::number(limit), ours / bare <= limit);
}

/// A figure whose limit is that there be none.
void reportNone(const char *what, const QString &figure, bool none)
{
    printRow(what, figure, {}, {}, "none", none);
}

/// A program beside this one, which answers with "ok".
class Program : public QProcess
{
public:
    Program(const QString &name, const QStringList &arguments)
    {
        start(QApplication::applicationDirPath() + '/' + name, arguments);
    }

    ~Program() override
    {
        // kill() only sends the signal, so the wait is needed for the child to be gone before its
        // folder is deleted or the next measurement begins.
        kill();
        waitForFinished();
    }

    void awaitAnswer()
    {
        // The empty first line only gets the loop going, and lines other than "ok" are skipped. A
        // line that begins with "error", or a wait that ends without output because the child has
        // exited or the time is up, aborts the whole benchmark through qFatal().
        for (QByteArray line; line != "ok\n"; line = readLine()) {
            if (line.startsWith("error") || (!canReadLine() && !waitForReadyRead()))
                qFatal("%s failed: %s", qPrintable(program()), line.constData());
        }
    }

    void run(const QString &line)
    {
        // The write is buffered and goes out while awaitAnswer() waits, so a command without that
        // wait might not reach the child.
        write(line.toUtf8() + '\n');
        awaitAnswer();
    }

    double residentMegabytes() const
    {
        QFile status(QString("/proc/%1/status").arg(processId()));
        status.open(QIODevice::ReadOnly);
        const QString text = status.readAll().simplified();
        // simplified() has turned the tabs and runs of spaces into single spaces, so "VmRSS: 51200
        // kB" yields 51200, and 50 MB after the division. If the process is gone, the text is
        // empty and the result is 0.
        return text.section("VmRSS: ", 1).section(' ', 0, 0).toDouble() / 1024;
    }
};

void measureStart(const QString &picture)
{
    Samples ours;
    Samples bare;
    for (int run = 0; run < Starts; ++run) {
        // Declared before the program, so that the simulator has ended by the time its folder is
        // deleted.
        const QTemporaryDir root;
        std::optional<Program> program;
        bare.push_back(
            milliseconds([&] { program.emplace("bare-qt", lines(picture)).awaitAnswer(); }));
        // Ends the bare window outside both timings, so that it neither counts nor competes with
        // the simulator's start.
        program.reset();
        ours.push_back(milliseconds(
            [&] { program.emplace("headunit-sim", lines("--root", root.path())).run("wait 0"); }));
    }
    report("process start to first frame", median(ours), median(bare), "ms", 2);
}

/// Returns the growth over the restarts.
double measureMemory(const QString &picture)
{
    Program bare("bare-qt", {picture});
    bare.awaitAnswer();

    const QTemporaryDir root;
    Program simulator("headunit-sim", {"--root", root.path()});
    for (const QString &line : tour())
        simulator.run(isShot(line) ? "wait 5" : line);
    report("memory after every page", simulator.residentMegabytes(), bare.residentMegabytes(), "MB",
           1.75);

    // The reading before the loop follows one restart, so what only the first restart leaves
    // behind does not count as growth.
    simulator.run("restart");
    const double before = simulator.residentMegabytes();
    for (int restart = 0; restart < Restarts; ++restart)
        simulator.run("restart");
    return simulator.residentMegabytes() - before;
}

double bareRepaintMs(const QString &picture)
{
    BareWindow window(picture);
    window.show();
    // Lets the window's first painting pass before the samples begin. The window has to be
    // visible, as repaint() does nothing on a hidden one; on a visible one it paints before it
    // returns, so timing the call times the painting.
    QApplication::processEvents();

    Samples samples;
    for (int run = 0; run < Repeats; ++run)
        samples.push_back(milliseconds([&] { window.repaint(); }));
    return median(samples);
}

// From the finger's lifting, which is when a tab acts.
double openingMs(TouchScreen &screen, const QString &tab)
{
    // The press and settle() come before the clock starts, so their cost is not part of the
    // figure.
    screen.touch(screen.key(tab));
    TouchScreen::settle();
    return milliseconds([&] { screen.lift(); });
}

// Runs in a process of its own, in which no picture or glyph is cached yet.
void printFirstOpening(const QString &tab)
{
    TestUnit unit;
    if (tab == "key_general")
        unit.seed("Settings_Page_ID", 104); // Starts on another tab.
    TouchScreen screen(unit);
    // firstOpenings() parses the child's whole standard output as this one number, so nothing else
    // may be printed there.
    std::printf("%f\n", openingMs(screen, tab));
}

SamplesByTab firstOpenings()
{
    SamplesByTab samples;
    for (int run = 0; run < Starts; ++run) {
        for (const QString &tab : tabs) {
            // One process per sample: 21 runs of eight tabs start 168 of them.
            Program child("headunit-bench", {FirstOpeningOption, tab});
            child.waitForFinished();
            samples[tab].push_back(child.readAll().trimmed().toDouble());
        }
    }
    return samples;
}

SamplesByTab laterOpenings()
{
    TestUnit unit;
    TouchScreen screen(unit);
    SamplesByTab samples;
    // The tabs take turns, so from the second opening on, each one leaves a different tab. The
    // first round still includes first openings, but one sample in 101 hardly moves a median.
    for (int run = 0; run < Repeats; ++run) {
        for (const QString &tab : tabs)
            samples[tab].push_back(openingMs(screen, tab));
    }
    return samples;
}

void reportSlowestTab(const char *what, const SamplesByTab &samples, double bare, double limit)
{
    // Iterating a QMap yields its values, so the sample lists themselves are compared by their
    // medians. The map must not be empty, since the result is dereferenced.
    const auto slowest = std::max_element(
        samples.begin(), samples.end(),
        [](const Samples &one, const Samples &other) { return median(one) < median(other); });
    report(what, median(*slowest), bare, "ms", limit);
}

/// Counts the repaints of the screen that reach beyond its clock.
class RepaintCounter : public QObject
{
public:
    explicit RepaintCounter(TouchScreen &screen)
        : m_clock(screen.find("status_clock")->geometry())
    {
        // QObject drops the filter when the counter is destroyed, so each counter sees only the
        // events of its own lifetime.
        screen.screen().installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // rect() bounds the whole repainted region, so one event that covers the clock and
        // something else counts once.
        if (event->type() == QEvent::Paint)
            count += !m_clock.contains(static_cast<QPaintEvent *>(event)->rect());
        // Lets the event go on to the screen, which still has to paint itself.
        return false;
    }

    int count = 0;

private:
    QRect m_clock;
};

int idleRepaints()
{
    TestUnit unit;
    TouchScreen screen(unit);
    int repaints = 0;
    for (const QString &tab : tabs) {
        screen.openTab(tab);
        // Gives the repaints of the opening itself time to pass before the counter exists. Like
        // the longer wait below, it runs the event loop, without which no posted repaint would
        // arrive.
        QTest::qWait(50);
        const RepaintCounter counter(screen);
        QTest::qWait(IdleMs);
        repaints += counter.count;
    }
    return repaints;
}

/// Prints the figures, and returns whether each has met its limit.
bool measureAll()
{
    const QTemporaryDir folder;
    const QString picture = folder.filePath("wallpaper.png");
    // The bare window runs in another process, which cannot read this program's resources, so it
    // needs the picture as a real file.
    QFile::copy(":/pelo_icon/wallpaper_tovala_2.png", picture);

    // The heading goes through printRow() to share the column widths, and passes as met so that it
    // does not set anyMissed.
    printRow("", "simulator", "bare Qt", "ratio", "limit", true);
    measureStart(picture);
    const double growthMb = measureMemory(picture);
    const double bare = bareRepaintMs(picture);
    reportSlowestTab("touch to frame, slowest tab", laterOpenings(), bare, 8);
    reportSlowestTab("the same, first opening", firstOpenings(), bare, 100);
    // None, to the table's tenth of a megabyte.
    reportNone("growth over 100 window restarts", QString("%1 MB").arg(growthMb, 0, 'f', 1),
               growthMb < 0.05);
    const int repaints = idleRepaints();
    reportNone("idle repaints, but for the clock", QString::number(repaints), repaints == 0);
    return !anyMissed;
}

} // namespace

int main(int argc, char **argv)
{
    // Must precede the QApplication, which picks its platform when it is constructed. Child
    // processes inherit the variable, so they run offscreen too.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    sim::prepareLook();
    sim::installMessageHandler(false);
    const QApplication application(argc, argv);
    sim::applyLook();

    const QStringList arguments = QApplication::arguments();
    if (arguments.value(1) != FirstOpeningOption)
        return measureAll() ? EXIT_SUCCESS : EXIT_FAILURE;
    printFirstOpening(arguments.value(2));
    return EXIT_SUCCESS;
}
