#include "common/unitpaths.h"
#include "tests/support/main.h"
#include "tests/support/messages.h"
#include "tests/support/testunit.h"

#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <cstdlib>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

/// Why a unit cannot start on this root; empty if it can.
QString refusal(const QString &root)
{
    try {
        // The constructor does the checking and throws. On success the unit is gone again before
        // the caller looks at the folder.
        const sim::Unit unit(root, sim::Unit::Echo::Off);
        return {};
    } catch (const sim::Error &error) {
        return error.what();
    }
}

QStringList entries(const QString &folder)
{
    QStringList paths;
    // Hidden covers names such as .commands, and System covers links whose target is missing.
    // Links to folders are listed but not entered. The sorting below is needed because the
    // iterator promises no order.
    QDirIterator entry(folder,
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (entry.hasNext())
        paths.append(entry.next());
    paths.sort();
    return paths;
}

} // namespace

// No command here has arguments that could harm this machine, should a stand-in be missing.
class RootFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsReachableWithoutAUnit();
    void onlyTheStandInsAreReachable();
    void removalStaysInsideTheRoot();
    void standInsTouchNoOtherFolderAtThePath();
    void fullJournalWarnsOnceAndKeepsWholeLines();
    void linkOutOfTheRootIsRefused_data();
    void linkOutOfTheRootIsRefused();
    void linksToAndWithinTheRootAreHarmless();
    void rootWithAColonIsUsable();
    void onlyTheOwnerCanChangeTheStandIns();
};

void RootFolderTest::nothingIsReachableWithoutAUnit()
{
    const auto isSealed = [] {
        return QStandardPaths::findExecutable("date").isEmpty()
               && !QFileInfo::exists(settings::unitPath("/etc"));
    };
    QVERIFY(isSealed());
    {
        // Lives only within these braces, so the second check shows that its end takes the
        // commands and paths away again.
        const TestUnit unit;
    }
    QVERIFY(isSealed());
}

void RootFolderTest::onlyTheStandInsAreReachable()
{
    TestUnit unit;
    unit.record("before");
    QCOMPARE(QProcess::execute("date", {"-d", "2024-3-5"}), 0);
    QCOMPARE(QProcess::execute("hwclock", {"--version"}), 0);
    QCOMPARE(std::system("sync --version"), 0);
    unit.record("after");

    QCOMPARE(unit.journal(), lines("before", "$ date -d 2024-3-5", "$ hwclock --version",
                                   "$ sync --version", "after"));
    QVERIFY(QProcess::execute("ls", {}) != 0);
    QVERIFY(std::system("ls 2>/dev/null") != 0);
}

void RootFolderTest::removalStaysInsideTheRoot()
{
    TestUnit unit;
    unit.writeFile("/root-folder-test/a b");
    unit.writeFile("/kept");

    // The shell still expands the "*", and the "a b" it finds stays one argument. The journal
    // names the path as the unit sees it, without the root.
    QCOMPARE(std::system(qPrintable("rm " + settings::unitPathForShell("/root-folder-test/*"))), 0);

    QCOMPARE(unit.journal(), lines("$ rm /root-folder-test/a b"));
    QVERIFY(!unit.hasFile("/root-folder-test/a b"));
    QVERIFY(unit.hasFile("/kept"));
}

// Another simulator may have taken the path while the root was away.
void RootFolderTest::standInsTouchNoOtherFolderAtThePath()
{
    TestUnit unit;
    const QString root = unit.path({});
    const QString away = root + " away";
    unit.writeFile("/a");
    // From here on the unit's own folder has another name, and writeFile() makes a new folder at
    // the old path, which plays the other simulator's.
    QVERIFY(QDir().rename(root, away));
    const QString othersFile = unit.writeFile("/a");
    const QString othersJournal = unit.writeFile("/journal.log");
    const QString remove = "rm " + settings::unitPathForShell("/a");

    QCOMPARE(QProcess::execute("date", {"-s", "2024-3-5"}), 0);
    // While the root is away, neither file may go. The same command has to work once the folder is
    // back.
    std::system(qPrintable(remove));
    QVERIFY(QFileInfo::exists(othersFile) && QFileInfo::exists(away + "/a"));
    QCOMPARE(contentsOf(othersJournal), "");

    QVERIFY(QDir(root).removeRecursively() && QDir().rename(away, root));
    QCOMPARE(std::system(qPrintable(remove)), 0);
    QVERIFY(!unit.hasFile("/a"));
    // The first two calls were made while the root was away, so they were added to the moved
    // journal and not to the one at the old path.
    QCOMPARE(unit.journal(), lines("$ date -s 2024-3-5", "$ rm /a", "$ rm /a"));
}

void RootFolderTest::fullJournalWarnsOnceAndKeepsWholeLines()
{
    TestUnit unit;
    unit.record("before");
    const QString journal = unit.path("/journal.log");
    const Messages warnings;

    // As on a full disk, the journal can grow by only a few bytes.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // "cut short" and its line end need 10 bytes but 4 fit, so a plain write would leave the start
    // of a line behind.
    const rlimit full{rlim_t(QFileInfo(journal).size() + 4), usual.rlim_max};
    // By default this signal would end the test process at the first write beyond the limit.
    const auto usualSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    unit.record("cut short");
    unit.record("and this");
    // Lifted before the checks, since a failing one returns at once and would leave the limit to
    // later tests.
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualSignal);
    unit.record("after");

    QCOMPARE(unit.journal(), lines("before", "after"));
    QCOMPARE(warnings.all(), lines("cannot write the journal \"" + journal
                                   + "\", so the lines that do not fit are left out of it"));
}

void RootFolderTest::linkOutOfTheRootIsRefused_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow(".commands") << "root2"; // Its path begins as the root's does.
    QTest::newRow("dev") << "root2";
    QTest::newRow("media/flash/nvm/factory") << "root2";
    // This target starts inside the root but ends in its parent, so comparing the beginnings of
    // paths is not enough.
    QTest::newRow("media/flash/nvm/custom_wallpaper") << "root/..";
    QTest::newRow("media/flash/bootlogo.bmp") << "not there yet";
}

void RootFolderTest::linkOutOfTheRootIsRefused()
{
    QFETCH(QString, target);
    const QTemporaryDir folder;
    const QString link = QString("root/") + QTest::currentDataTag();
    QVERIFY(QDir(folder.path()).mkpath("root2/photos"));
    QVERIFY(QDir(folder.path()).mkpath(QFileInfo(link).path()));
    QVERIFY(QFile::link(folder.filePath(target), folder.filePath(link)));
    // Taken before the attempt, so that the last check can show that a refusal neither adds nor
    // removes anything.
    const QStringList before = entries(folder.path());

    QVERIFY(refusal(folder.filePath("root")).contains(link));
    QCOMPARE(entries(folder.path()), before);
}

void RootFolderTest::linksToAndWithinTheRootAreHarmless()
{
    const QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath("root/media/kept"));
    QVERIFY(QFile::link("root", folder.filePath("link")));
    // The folder for the commands is here a link to "media", so whatever the unit does with that
    // folder must spare "kept".
    QVERIFY(QFile::link("media", folder.filePath("root/.commands")));

    QCOMPARE(refusal(folder.filePath("link")), "");
    QVERIFY(QFileInfo::exists(folder.filePath("root/media/kept")));
}

// PATH does not name it, so it is not split there.
void RootFolderTest::rootWithAColonIsUsable()
{
    const QTemporaryDir folder;
    sim::Unit unit(folder.filePath("a:b"), sim::Unit::Echo::Off);
    QCOMPARE(QProcess::execute("sync", {}), 0);
    QCOMPARE(unit.recorded(), lines("$ sync"));
}

void RootFolderTest::onlyTheOwnerCanChangeTheStandIns()
{
    const mode_t usual = umask(0);
    const TestUnit unit;
    umask(usual);

    const QString commands = qEnvironmentVariable("PATH");
    // The folder counts too: whoever can write to it could replace a command without being able to
    // change the file.
    for (const QString &path : entries(commands) + lines(commands))
        QVERIFY(!(QFile::permissions(path) & (QFile::WriteGroup | QFile::WriteOther)));
}

TEST_MAIN(RootFolderTest)
#include "rootfoldertest.moc"
