#include "simulator/host/console.h"
#include "simulator/host/host.h"
#include "simulator/host/messages.h"
#include "simulator/unit/unit.h"
#include "simulator/widgets/look.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStandardPaths>

#include <cstdio>
#include <cstdlib>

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

    sim::Unit unit(options.root, sim::Unit::Echo::On);
    sim::Host host(options.plugin);
    host.showApplication();
    host.screen().show();

    const sim::Console console(host);
    return QApplication::exec();
}

} // namespace

int main(int argc, char **argv)
{
    try {
        return run(parseOptions(argc, argv), argv);
    } catch (const sim::Error &error) {
        complain(error.what());
        return EXIT_FAILURE;
    }
}
