/*
 * Starts the simulator as a child process and checks it from outside, by the lines it prints, its
 * errors, its exit code and the files it leaves. A test gives it a temporary root and either
 * passes the whole input to run(), which closes the input and waits for the end, or writes some
 * lines first and peeks at the output to act while the program still runs. Peeking takes nothing
 * away, so a later run() returns the output from its beginning. Once run() has closed the input,
 * nothing more can be typed.
 */
#include "tests/support/main.h"
#include "tests/support/testunit.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An upper bound for a wait, not a delay: the waits return as soon as their condition holds, so a
// large value costs time only when a test fails.
constexpr int PatienceMs = 60'000;

/// The simulator as other programs see it.
class Simulator : public QProcess
{
public:
    // The process starts right here. A launcher is put in front of the command and gets it as its
    // last arguments; unless it replaces itself by exec, processId() is the launcher's and not the
    // simulator's.
    explicit Simulator(const QStringList &arguments, const QString &platform = "offscreen",
                       const QStringList &launcher = {})
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", platform);
        // Leaves the xcb platform no display to connect to, even when the tests run on a desktop.
        environment.remove("DISPLAY");
        setProcessEnvironment(environment);

        QStringList command = launcher + QStringList{EMULATOR, SIMULATOR_FILE} + arguments;
        // An empty EMULATOR would otherwise be taken for the program to start. Empty strings go
        // wherever they stand, so a test cannot pass an empty argument this way.
        command.removeAll({});
        // No shell splits the arguments, so a root such as "made when missing" needs no quotes.
        start(command.first(), command.mid(1));
    }

    /// Types the lines, waits for the program to end and returns what it has printed.
    QStringList run(const QStringList &input = {})
    {
        // The last line gets no line end: {"x", "quit"} is sent as "x\nquit", and the end of the
        // input has to complete it. An empty list sends nothing.
        write(input.join('\n').toUtf8());
        closeWriteChannel();
        // Returns at once if the program has already ended, so run() also serves to collect what
        // is left of the output.
        waitForFinished(PatienceMs);
        return QString(readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

// VmHWM is the peak of the resident memory in kB, so memory that was taken and freed between two
// calls still shows in their difference. The process must still be running; without a match the
// result is 0.
int peakMemoryMb(const QProcess &process)
{
    const QString status = contentsOf(QString("/proc/%1/status").arg(process.processId()));
    return QRegularExpression(R"(VmHWM:\s*(\d+))").match(status).captured(1).toInt() / 1024;
}

// Cuts off what the start and the first command print, up to and including the first "ok". For
// {"a", "ok", "b", "ok"} it returns {"b", "ok"}. Without any "ok", indexOf() gives -1 and the
// whole output comes back.
QStringList afterFirstAnswer(const QStringList &output)
{
    return output.mid(output.indexOf("ok") + 1);
}

} // namespace

class ProgramTest : public QObject
{
    Q_OBJECT

private slots:
    void linesAreAnsweredAfterWhatTheyCause();
    void badLinesChangeNothing();
    void longLineIsAnsweredAndDroppedAsItComes();
    void failedShotLeavesTheFileAsItWas();
    void settingsOutlastTheProgram();
    void rootIsHeldUntilItsSimulatorDies();
    void lateAnswersAreWaitedFor_data();
    void lateAnswersAreWaitedFor();
    void scanIsAnsweredOnceThePageHasReadIt_data();
    void scanIsAnsweredOnceThePageHasReadIt();
    void signalEndsItAsQuitDoes_data();
    void signalEndsItAsQuitDoes();
    void endOfInputEndsItOnlyWithoutAWindow_data();
    void endOfInputEndsItOnlyWithoutAWindow();
    void readerThatLeavesStopsOnlyTheEcho();
    void closedDescriptorIsTakenForNull_data();
    void closedDescriptorIsTakenForNull();
    void folderThatCannotBeListedIsRefused();
    void badStartGivesOneLine_data();
    void badStartGivesOneLine();

private:
    // A row of badStartGivesOneLine_data() holds only the path of a file in here, so the folder
    // has to outlive that function.
    const QTemporaryDir m_files; // Those that the tests make, for as long as they run.
};

void ProgramTest::linesAreAnsweredAfterWhatTheyCause()
{
    const QTemporaryDir root;
    Simulator simulator({"--root", root.path()});
    const QStringList output =
        simulator.run({"press key_bluetooth", "press Key_auto_answer", "back", "show",
                       "shot " + root.filePath("a shot.png"), "quit"});

    // The answer to "press key_bluetooth" is already cut off. The click, the call and the first
    // "ok" belong to Key_auto_answer, the touch event and its "ok" to "back", and the last three
    // to "show", "shot" and "quit".
    QCOMPARE(afterFirstAnswer(output), lines(KeyClick, "BtPhoneService::setBtPhoneAutoAnswer(true)",
                                             "ok", "TouchEvent(15)", "ok", "ok", "ok", "ok"));
    QCOMPARE(simulator.readAllStandardError(), "");
    QCOMPARE(simulator.exitCode(), 0);
    // An image that cannot be loaded has the size 0x0, so this also proves that the file is a
    // readable picture. The space in its name shows that "shot" takes the rest of the line as one
    // path.
    QCOMPARE(QImage(root.filePath("a shot.png")).size(), QSize(1024, 600));

    // The journal holds the printed lines without the answers. Removing "\nok" takes each answer
    // together with the line end before it, and the last line gets back the end that split()
    // removed.
    QCOMPARE(contentsOf(root.filePath("journal.log")), output.join('\n').remove("\nok") + '\n');
}

void ProgramTest::badLinesChangeNothing()
{
    // Degrees and minutes share one number here, so 9000.01 lies 0.01 minutes beyond 90 degrees,
    // and -18001 one minute beyond 180. Key_auto_answer is a real key, but its page has not been
    // opened in this run. The last entry has a NUL inside: a reader that stopped there would see a
    // plain "quit" and end the program.
    const QStringList bad{"",
                          "jump",
                          "back now",
                          "headlight",
                          "usb 2 /",
                          "usb 0 /no/such/folder",
                          "phone fax",
                          "gps 1 2 3",
                          "gps 1 2 3 4 5",
                          "gps 91 0 0 0", // 91 minutes.
                          "gps 9000.01 0 0 0",
                          "gps 0 -18001 0 0",
                          "gps 4808.25 1134.5 519 48 2:100",
                          "gps 4808.25 1134.5 519 48 2:-1",
                          "wheel",
                          "autotest x",
                          "station destroyed",
                          "station set_feature",
                          "station gps_signal 1",
                          "scan a?b",
                          "scan SERIAL1", // No page reads the scanner.
                          "press",
                          "press Key_auto_answer",
                          "press Key_oemsetting", // Greyed out while no module is connected.
                          "wait -1",
                          "shot /no/such/folder/a.png",
                          "quit now",
                          QString("quit") + QChar(0) + " now"};
    const QTemporaryDir root;
    // "autotest 0" is a good line whose "ok" lets afterFirstAnswer() cut off the start, so that
    // the answers to the bad lines can be counted exactly.
    const QStringList output = afterFirstAnswer(
        Simulator({"--root", root.path()}).run(lines("autotest 0") + bad + lines("quit")));

    QCOMPARE(output.filter(QRegularExpression("^error: expected ")).size(), bad.size());
    // One error for each bad line and the "ok" of "quit". A bad line that also caused a call or a
    // click would add lines and break this sum.
    QCOMPARE(output.size(), bad.size() + 1);
    QCOMPARE(output.filter(R"("Key_oemsetting" is greyed out)").size(), 1);
    // Each of the three bad "station" lines is answered with the list of requests. Checking how
    // the list begins and ends shows that it is not cut short.
    const QString requests = "REQUEST is one of set_led_color N, get_brightness, set_wifi_offon,";
    QCOMPARE(output.filter(requests).size(), 3);
    QVERIFY(output.filter(requests).first().endsWith(", gps_navi_size, gps_navi_inout N"));
}

// Input that never ends costs no more than a line.
void ProgramTest::longLineIsAnsweredAndDroppedAsItComes()
{
    const QTemporaryDir root;
    Simulator simulator({"--root", root.path()});
    simulator.write("wait 0\n");
    // peek() looks at no more than the first 4096 bytes, so this works as long as the start prints
    // less than that. The bytes stay in the buffer for run().
    QTRY_VERIFY_WITH_TIMEOUT(simulator.peek(4096).endsWith("ok\n"), PatienceMs);
    // Measured after a first answer, so that the memory needed for starting is not counted as
    // growth.
    const int usualMb = peakMemoryMb(simulator);

    // The line comes in thousands of reads, and each must cost only what it brings.
    QElapsedTimer clock;
    clock.start();
    // There is no line end in these 32 MB, so the error awaited below has to come while the line
    // is still open.
    simulator.write(QByteArray(32'000'000, 'x'));
    // The bytes first wait in this process. Measuring before they are handed over would miss part
    // of the line.
    while (simulator.bytesToWrite() > 0)
        QVERIFY(simulator.waitForBytesWritten(PatienceMs));
    QTRY_VERIFY_WITH_TIMEOUT(simulator.peek(4096).contains("error: "), PatienceMs);
    const int grownMb = peakMemoryMb(simulator) - usualMb;

    // The line end after "x" closes the long line, so "x" is its tail and not a command of its
    // own. That leaves one error and the answers to "wait 0" and "quit".
    const QStringList output = afterFirstAnswer(simulator.run({"x", "wait 0", "quit"}));
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
    // The line is about 30 MB in the unit used here, so a program that kept it whole would go well
    // past 16.
    QVERIFY2(grownMb < 16, qPrintable(QString("%1 MB").arg(grownMb)));
    QCOMPARE(output, lines("error: expected a line of at most 1 MiB", "ok", "ok"));
}

void ProgramTest::failedShotLeavesTheFileAsItWas()
{
    const TestUnit files;
    const QString text = files.writeFile("/precious.txt", "words");
    const QString fifo = files.path("/fifo.png");
    // Nobody reads from this fifo, so a plain open for writing would block and the program would
    // not reach the next line.
    QCOMPARE(mkfifo(qPrintable(fifo), 0600), 0);

    const QTemporaryDir root;
    const QStringList output =
        Simulator({"--root", root.path()}).run({"shot " + text, "shot " + fifo, "quit"});

    QCOMPARE(output.filter("error: expected shot").size(), 2);
    QCOMPARE(contentsOf(text), "words");
    // Writing a new file and renaming it over the fifo would have left an ordinary file here.
    QVERIFY(!QFileInfo(fifo).isFile());
}

void ProgramTest::settingsOutlastTheProgram()
{
    const QTemporaryDir root;
    const QStringList arguments{"--root", root.filePath("made when missing")};
    Simulator(arguments).run({"press key_bluetooth", "press Key_auto_answer", "quit"});

    // The stored "true" shows in the call with "false": a tap reverses what was loaded. The key is
    // pressed without opening its page first, which a new root does not allow, so the page has to
    // be remembered as well.
    QVERIFY(Simulator(arguments)
                .run({"press Key_auto_answer", "quit"})
                .contains("BtPhoneService::setBtPhoneAutoAnswer(false)"));
}

void ProgramTest::rootIsHeldUntilItsSimulatorDies()
{
    const QTemporaryDir root;
    const QStringList arguments{"--root", root.path()};
    Simulator first(arguments);
    first.write("press key_bluetooth\n");
    // After this answer the first simulator holds the root, so the second one cannot win a race
    // for it.
    QTRY_VERIFY_WITH_TIMEOUT(first.peek(4096).endsWith("ok\n"), PatienceMs);
    const QByteArray journal = contentsOf(root.filePath("journal.log"));

    Simulator second(arguments);
    second.run({"quit"});
    const QString errors = second.readAllStandardError();
    QVERIFY2(errors.contains("another simulator") && errors.count('\n') == 1, qPrintable(errors));
    QCOMPARE(second.exitCode(), 1);
    QCOMPARE(contentsOf(root.filePath("journal.log")), journal);

    // kill() sends SIGKILL, which leaves no chance to tidy up. The hold on the root must therefore
    // end with the process itself and not depend on a file being removed.
    first.kill();
    first.waitForFinished();
    QVERIFY(Simulator(arguments).run({"quit"}).contains("ok"));
}

void ProgramTest::lateAnswersAreWaitedFor_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("end of the input") << "";
    QTest::newRow("quit") << "quit";
    QTest::newRow("SIGTERM") << "SIGTERM";
}

// Wi-Fi is switched a little after the call. A second tap before that would switch it off again.
void ProgramTest::lateAnswersAreWaitedFor()
{
    QFETCH(QString, end);
    const QTemporaryDir root;
    const QString services = root.filePath("media/flash/nvm/factory/services.ini");
    Simulator simulator({"--root", root.path()});
    const QString toggle = "press Key_item_01_toggle";
    if (end == "SIGTERM") {
        simulator.write(lines("press key_wifi", toggle, "").join('\n').toUtf8());
        // Waits for the call and not for its "ok", so that the signal falls between the call and
        // the switching that follows it. The file then shows whether the program waited.
        QTRY_VERIFY_WITH_TIMEOUT(simulator.peek(1 << 16).contains("WifiControl::disable()\n"),
                                 PatienceMs);
        ::kill(pid_t(simulator.processId()), SIGTERM);
        simulator.run();
        QVERIFY(contentsOf(services).contains("wifiOn=false"));
    } else {
        const QStringList output =
            afterFirstAnswer(simulator.run(lines("press key_wifi", toggle, toggle, end)));
        // The second tap gives "enable" only if it came after the first had taken effect. Six
        // lines are compared because the "quit" row prints one more "ok" than the row that just
        // ends the input.
        QCOMPARE(output.mid(0, 6), lines(KeyClick, "WifiControl::disable()", "ok", KeyClick,
                                         "WifiControl::enable(false)", "ok"));
        QVERIFY(contentsOf(services).contains("wifiOn=true"));
    }
    QCOMPARE(simulator.exitCode(), 0);
}

void ProgramTest::scanIsAnsweredOnceThePageHasReadIt_data()
{
    QTest::addColumn<QString>("end");
    QTest::newRow("end of the input") << "";
    QTest::newRow("quit") << "quit";
}

// The scanner's page reads its device on a timer, so the program must not end before that.
void ProgramTest::scanIsAnsweredOnceThePageHasReadIt()
{
    QFETCH(QString, end);
    const QTemporaryDir root;
    QStringList input = lines("press key_about");
    for (int tap = 0; tap < 6; ++tap)
        input += "press Key_idlsn"; // Its sixth tap opens the scanner's page.
    const QStringList output =
        Simulator({"--root", root.path()}).run(input + lines("scan SERIAL654321", end));

    // In this raw string the \n is a backslash and an n, the escaped form in which the line end
    // after the serial number is printed and stored.
    const QString serial = R"("SERIAL654321\n")";
    // The regular expression has to match a whole line, hence its ".*". The first "ok" after that
    // line answers the sixth tap, and the last one answers the scan once its data has been used.
    // The length is 13 because SERIAL654321 has 12 characters and a line end follows.
    QCOMPARE(output.mid(output.indexOf(QRegularExpression("open for device:.*")) + 1, 5),
             lines("ok", "len = 13 data = SERIAL654321", "Idata_Sn := " + serial,
                   "McuService::updateIdataDeviceSN(16, " + serial + ")", "ok"));
    QVERIFY(contentsOf(root.filePath("media/flash/nvm/factory/user.ini"))
                .contains("Idata_Sn=" + serial.toUtf8()));
}

void ProgramTest::signalEndsItAsQuitDoes_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The signal comes while the setting still waits for the disk.
void ProgramTest::signalEndsItAsQuitDoes()
{
    QFETCH(int, signal);
    const QTemporaryDir root;
    Simulator simulator({"--root", root.path()});
    simulator.write("press key_bluetooth\npress Key_auto_answer\n");
    // waitForReadyRead() returns as soon as output arrives. The polling of the QTRY macros could
    // give the setting time to reach the disk before the signal.
    while (simulator.peek(1 << 16).count("\nok\n") < 2)
        QVERIFY(simulator.waitForReadyRead(PatienceMs));
    ::kill(pid_t(simulator.processId()), signal);

    QVERIFY(simulator.waitForFinished(PatienceMs));
    QVERIFY(contentsOf(root.filePath("media/flash/nvm/factory/services.ini"))
                .contains("bluetoothAutoAnswer=true"));
    // Dying from the signal would count as CrashExit, so the program must catch it and leave by
    // its usual way.
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 0);
}

void ProgramTest::endOfInputEndsItOnlyWithoutAWindow_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("ends");
    QTest::newRow("offscreen") << "offscreen" << true;
    QTest::newRow("minimal") << "minimal" << true;
    QTest::newRow("window") << "vnc:size=1024x600:port=0" << false; // For a VNC viewer.
}

// Without a window, nothing but the input can end the program; a window is closed by its user.
void ProgramTest::endOfInputEndsItOnlyWithoutAWindow()
{
    QFETCH(QString, platform);
    QFETCH(bool, ends);
    const QTemporaryDir root;
    Simulator simulator({"--root", root.path()}, platform);
    // The second command has no line end. It must still be carried out when the input ends, also
    // where the program then goes on.
    simulator.write("press key_bluetooth\npress Key_auto_answer");
    simulator.closeWriteChannel();

    QTRY_VERIFY_WITH_TIMEOUT(simulator.peek(1 << 16).count("\nok\n") == 2, PatienceMs);
    // The check below compares "not running" with false, which holds at once for a live program.
    // The pause gives one that wrongly ends the time to do so.
    if (!ends)
        QTest::qWait(500);
    QTRY_COMPARE_WITH_TIMEOUT(simulator.state() == QProcess::NotRunning, ends, PatienceMs);
    if (ends) {
        QCOMPARE(simulator.exitCode(), 0);
        QVERIFY(contentsOf(root.filePath("media/flash/nvm/factory/services.ini"))
                    .contains("bluetoothAutoAnswer=true"));
    }
    simulator.kill();
    simulator.waitForFinished();
}

void ProgramTest::readerThatLeavesStopsOnlyTheEcho()
{
    const QTemporaryDir root;
    // As `| head -n 1` does; pipefail gives the simulator's own status.
    const QStringList firstLineOnly{"/bin/bash", "-c",
                                    R"(set -o pipefail; "$@" | /usr/bin/head -n 1)", "-"};
    Simulator simulator({"--root", root.path()}, "offscreen", firstLineOnly);
    // Once its line is here, head has finished reading, and what the simulator prints later meets
    // a pipe without a reader. Death by SIGPIPE would show as exit code 141, that is 128 + 13.
    QVERIFY(simulator.waitForReadyRead(PatienceMs) && simulator.canReadLine());

    simulator.run({"press key_bluetooth", "press Key_auto_answer", "quit"});
    QCOMPARE(simulator.exitCode(), 0);
    QVERIFY(contentsOf(root.filePath("media/flash/nvm/factory/services.ini"))
                .contains("bluetoothAutoAnswer=true"));
    QVERIFY(contentsOf(root.filePath("journal.log"))
                .endsWith("\nBtPhoneService::setBtPhoneAutoAnswer(true)\n"));
}

void ProgramTest::closedDescriptorIsTakenForNull_data()
{
    QTest::addColumn<int>("descriptor");
    QTest::newRow("input") << 0;
    QTest::newRow("output") << 1;
    QTest::newRow("errors") << 2;
}

// Else the event loop's own descriptor would take its place, and be read or written as that.
void ProgramTest::closedDescriptorIsTakenForNull()
{
    QFETCH(int, descriptor);
    const QTemporaryDir root;
    // The shell closes the descriptor and then replaces itself by exec, so the process id stays
    // the same and the /proc path below leads to the started command.
    const QStringList closing{"/bin/sh", "-c", QString(R"(exec "$@" %1>&-)").arg(descriptor), "-"};
    Simulator simulator({"--root", root.path()}, "offscreen", closing);
    QVERIFY(simulator.waitForStarted(PatienceMs));
    const QString link = QString("/proc/%1/fd/%2").arg(simulator.processId()).arg(descriptor);
    if (descriptor != 0) // A closed input is one that has ended, and the program ends at once.
        QTRY_COMPARE_WITH_TIMEOUT(QFileInfo(link).symLinkTarget(), "/dev/null", PatienceMs);

    simulator.run(descriptor == 0 ? lines() : lines("press key_bluetooth", "quit"));
    QCOMPARE(simulator.state(), QProcess::NotRunning);
    QCOMPARE(simulator.exitCode(), 0);
    // Expected even in the row that types nothing, so the line comes from the start itself. The
    // journal can be checked whichever descriptor was closed.
    QVERIFY(contentsOf(root.filePath("journal.log")).contains("Power_Off_Delay := 0\n"));
}

// As any user but root meets it, so root has to give up the power to read every folder.
void ProgramTest::folderThatCannotBeListedIsRefused()
{
    const QTemporaryDir folder;
    const QString hiding = folder.filePath("root/media");
    QVERIFY(QDir().mkpath(hiding) && QDir().mkpath(folder.filePath("elsewhere")));
    // This link leads out of the root, but a program that cannot list "media" has no way to find
    // it.
    QVERIFY(QFile::link(folder.filePath("elsewhere"), hiding + "/flash"));
    // Mode 0311 lets the owner enter the folder and write to it but not list it.
    QCOMPARE(::chmod(qPrintable(hiding), 0311), 0);

    QStringList launcher;
    // Readable in spite of its mode means that this user has privileges which override it. For
    // root, a new program regains what is in either the inheritable or the bounding set, so both
    // have to lose the two capabilities.
    if (::access(qPrintable(hiding), R_OK) == 0) {
        const QString setpriv = QStandardPaths::findExecutable("setpriv", {"/usr/bin", "/bin"});
        const QString capabilities = "-dac_override,-dac_read_search";
        launcher = lines(setpriv, "--inh-caps=" + capabilities, "--bounding-set=" + capabilities);
        if (setpriv.isEmpty()
            || QProcess::execute(setpriv, launcher.mid(1) + lines("/bin/true")) != 0)
            QSKIP("cannot drop the capabilities that let this user list any folder");
    }
    Simulator simulator({"--root", folder.filePath("root")}, "offscreen", launcher);
    // The mode is put back right after the run, before a failing check can leave the test, because
    // the temporary folder must be listed to be deleted.
    simulator.run({"quit"});
    ::chmod(qPrintable(hiding), 0755);

    const QString errors = simulator.readAllStandardError();
    QVERIFY2(errors.contains('"' + hiding + "\" cannot be listed") && errors.count('\n') == 1,
             qPrintable(errors));
    QCOMPARE(simulator.exitCode(), 1);
    QVERIFY(QDir(folder.filePath("elsewhere")).isEmpty());
}

void ProgramTest::badStartGivesOneLine_data()
{
    QByteArray plugin = contentsOf(PLUGIN_FILE);
    // The class is 1 or 2, so 3 minus it gives the other one: a 64-bit library has 2 and becomes
    // 1. The rest of the file stays as it was.
    plugin[4] = char(3 - plugin[4]); // Its class: 32 bits, or 64.
    QFile foreign(m_files.filePath("for another processor.so"));
    QVERIFY(foreign.open(QIODevice::WriteOnly) && foreign.write(plugin) == plugin.size());

    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("complaint");

    const auto row = [](const char *complaint, const QStringList &arguments,
                        const char *platform = "offscreen") {
        // The complaint is both the name of the row and the text looked for in the errors, so it
        // has to be unique.
        QTest::newRow(complaint) << arguments << platform << complaint;
    };
    row("no plug-in file", {"--plugin", "/no/such/file"});
    row("not a settings plug-in", {"--plugin", FOREIGN_LIBRARY_FILE});
    row("wrong cpu architecture", {"--plugin", m_files.filePath("for another processor.so")});
    // /dev/null is not a folder, so nothing can be created below it, not even by root.
    row("cannot create the root folder", {"--root", "/dev/null/root"});
    row("cannot open a display", {}, "xcb");
}

void ProgramTest::badStartGivesOneLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(QString, complaint);
    const QTemporaryDir root;
    // The row for /dev/null/root thus passes --root twice and relies on the later one being used.
    Simulator simulator(lines("--root", root.path()) + arguments, platform);
    simulator.run();

    const QString errors = simulator.readAllStandardError();
    QVERIFY2(errors.contains(complaint) && errors.count('\n') == 1, qPrintable(errors));
    // Qt itself aborts when it cannot load a platform, which would count as a crash here. The
    // program has to notice the missing display earlier.
    QCOMPARE(simulator.exitStatus(), QProcess::NormalExit);
    QCOMPARE(simulator.exitCode(), 1);
}

TEST_MAIN(ProgramTest)
#include "programtest.moc"
