#include "common/unitpaths.h"
#include "tests/support/main.h"
#include "tests/support/testunit.h"

#include <QProcess>
#include <QStandardPaths>

#include <cstdlib>

// No command here has arguments that could harm this machine, should a stand-in be missing.
class RootFolderTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsReachableWithoutAUnit();
    void onlyTheStandInsAreReachable();
    void removalStaysInsideTheRoot();
};

void RootFolderTest::nothingIsReachableWithoutAUnit()
{
    const auto isSealed = [] {
        return QStandardPaths::findExecutable("date").isEmpty()
               && !QFileInfo::exists(settings::unitPath("/etc"));
    };
    QVERIFY(isSealed());
    {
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

    QCOMPARE(std::system(qPrintable("rm " + settings::unitPathForShell("/root-folder-test/*"))), 0);

    QCOMPARE(unit.journal(), lines("$ rm /root-folder-test/a b"));
    QVERIFY(!unit.hasFile("/root-folder-test/a b"));
    QVERIFY(unit.hasFile("/kept"));
}

TEST_MAIN(RootFolderTest)
#include "rootfoldertest.moc"
