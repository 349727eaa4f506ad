#include "simulator/host/console.h"
#include "simulator/host/host.h"
#include "simulator/host/messages.h"
#include "simulator/unit/unit.h"
#include "simulator/widgets/look.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

struct Options {
    QString root;
    QString plugin;
    bool verbose;
};

void complain(const char *message) { std::fprintf(stderr, "headunit-sim: %s\n", message); }

// Without a display, Qt explains itself at length and then aborts.
void exitWithoutDisplay(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type != QtFatalMsg)
        return;
    complain("cannot open a display; set QT_QPA_PLATFORM=offscreen to run without one");
    std::_Exit(EXIT_FAILURE);
}

// Qt's event loop would take a free descriptor 0, 1 or 2 for its own, and the console would read it
// as the input, or the echo write to it. A closed input has ended; a closed output has no reader.
void fillClosedStandardDescriptors()
{
    for (int descriptor = STDIN_FILENO; descriptor <= STDERR_FILENO; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) < 0)
            ::open("/dev/null", O_RDWR); // Takes the lowest free descriptor, which is this one.
    }
}

int quitPipe[2];

// A signal handler may do next to nothing safely, so this one only wakes the event loop.
void askToQuit(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(quitPipe[1], &byte, 1);
}

// Each signal is taken once: a second one also ends the wait for the unit's answers.
void quitOnSignal()
{
    char bytes[16];
    while (::read(quitPipe[0], bytes, sizeof bytes) > 0) {
    }
    QCoreApplication::quit();
}

/// What becomes readable once SIGINT, SIGTERM or SIGHUP has come.
int signalPipe()
{
    if (::pipe2(quitPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw sim::Error("cannot watch for signals");
    struct sigaction action = {};
    action.sa_handler = askToQuit;
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(signal, &action, nullptr);
    // Once the reader of standard output has gone, the echo fails and the program runs on.
    std::signal(SIGPIPE, SIG_IGN);
    return quitPipe[0];
}

// Before there is a QApplication, which needs a display and takes --plugin for an option of its
// own.
Options parseOptions(int argc, char **argv)
{
    const QCoreApplication application(argc, argv);
    const QCommandLineOption root(
        "root", "The folder that stands for the unit's /.", "DIR",
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption plugin("plugin", "The settings plug-in to load.", "FILE",
                                    QCoreApplication::applicationDirPath()
                                        + "/../lib/" PLUGIN_NAME);
    const QCommandLineOption verbose("verbose", "Show the plug-in's debug log.");

    QCommandLineParser parser;
    parser.setApplicationDescription("Runs the settings plug-in on a simulated head unit. "
                                     "Type \"help\" for what it takes on standard input.");
    parser.addHelpOption();
    parser.addOptions({root, plugin, verbose});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        throw sim::Error("unexpected argument \"" + parser.positionalArguments().first() + '"');
    return {parser.value(root), parser.value(plugin), parser.isSet(verbose)};
}

int run(const Options &options, char **argv)
{
    sim::prepareLook();
    qInstallMessageHandler(exitWithoutDisplay);
    int programNameOnly = 1;
    const QApplication application(programNameOnly, argv);
    sim::installMessageHandler(options.verbose);
    sim::applyLook();

    // Ends as `quit` does, so that the settings still on their way reach the disk.
    const QSocketNotifier signalled(signalPipe(), QSocketNotifier::Read);
    QObject::connect(&signalled, &QSocketNotifier::activated, quitOnSignal);

    sim::Unit unit(options.root, sim::Unit::Echo::On);
    sim::Host host(options.plugin);
    host.showApplication();
    host.screen().show();

    int status = 0;
    {
        const sim::Console console(host); // Reads no more lines once the program is ending.
        status = QApplication::exec();
    }
    unit.awaitAnswers(); // A switch that a tap asked for, say, is carried out and saved.
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    fillClosedStandardDescriptors();
    try {
        return run(parseOptions(argc, argv), argv);
    } catch (const sim::Error &error) {
        complain(error.what());
        return EXIT_FAILURE;
    }
}
