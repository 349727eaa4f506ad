/*
 * Tests how settings are kept in memory and in ini files below a root. A written value can be read
 * back at once and reaches the disk a little later, without help from the event loop; destroying a
 * Store tries what is still pending. Tests therefore either poll for the file or end the Store in
 * inner braces, and then open a new Store to see what the disk holds. Some lower limits of the
 * whole process and must restore them before a check can return.
 */
#include "platform/settingsstore.h"
#include "tests/support/main.h"
#include "tests/support/messages.h"
#include "tests/support/testunit.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using mem::SettingsFunc;
using mem::SettingsUtil;
using sim::Store;

class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    void valueReadsBackThroughEveryHandleAndReachesTheDisk();
    void textSurvivesARestart();
    void oddContentsReadAsTheDefault_data();
    void oddContentsReadAsTheDefault();
    void garbledLineCostsNoOtherKey_data();
    void garbledLineCostsNoOtherKey();
    void eachLineEndEndsALine_data();
    void eachLineEndEndsALine();
    void fileThatCannotBeOpenedIsNotWrittenOver();
    void fifoIsNotWaitedForAndGivesWayOnceCleared();
    void otherSectionsSurviveAWrite();
    void leftoverFilesDoNotHoldAWriteBack();
    void killedWriterLeavesAWholeFile();
    void failedWriteNamesTheFileAndIsTriedAgainAtExit();
    void fullDiskIsWrittenOnceThereIsRoom();
    void clearDropsCachedAndPendingValues();
    void lostRootIsWrittenOnlyOnceItIsBack_data();
    void lostRootIsWrittenOnlyOnceItIsBack();
    void rootThatIsAwayIsReadWhereItIsAndClearedOnceBack();
    void passwordIsPrivate();
    void accessorsHaveTheirDefaults();
    void accessorsStoreAndSignal();
};

void StoreTest::valueReadsBackThroughEveryHandleAndReachesTheDisk()
{
    TestUnit unit;
    // The stored value is the 14, as the journal shows, and not the 0 before it.
    SettingsFunc::instance()->setValue("level", 0, 14, true);

    mem::SettingsExe handle;
    QCOMPARE(handle.getValue("level", 0), 14);
    QCOMPARE(handle.getValue("level", Store::DefaultFile, 0), 14);
    QCOMPARE(unit.journal(), lines("level := 14"));

    // Without an event loop, as under a page that blocks.
    QElapsedTimer clock;
    clock.start();
    while (!unit.hasFile(Store::DefaultFile) && clock.elapsed() < 5000)
        QThread::msleep(1);
    // Read the moment the file exists, so it has to appear under its name already complete.
    QCOMPARE(contentsOf(unit.path(Store::DefaultFile)), "[General]\nlevel=14\n");
}

void StoreTest::textSurvivesARestart()
{
    const QTemporaryDir root;
    // A leading blank, quotes, a backslash, "=", ";", a Cyrillic letter and control characters:
    // what an ini line would lose or misread if it were not escaped.
    const QString text = " \"A\\n\" = б;\t\b\n";
    // This Store ends with the statement, which brings the value to the disk. The next one starts
    // with nothing in memory.
    Store(root.path()).write("text", text);
    QCOMPARE(Store(root.path()).read("text", QString()), text);
}

void StoreTest::oddContentsReadAsTheDefault_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other type") << QByteArray("[General]\nlevel=abc\non=7up\n");
    // The number does not fit into a 32-bit int, whose largest value is 2147483647.
    QTest::newRow("too large") << QByteArray("[General]\nlevel=99999999999\non=\n");
    QTest::newRow("other section") << QByteArray("[Other]\nlevel=3\non=false\n");
}

void StoreTest::oddContentsReadAsTheDefault()
{
    QFETCH(QByteArray, contents);
    TestUnit unit;
    unit.writeFile(Store::DefaultFile, contents);

    // The defaults differ from what the rows contain, so a half-read value such as the 7 of "7up"
    // or the 3 from the other section would be noticed.
    QCOMPARE(SettingsFunc::instance()->getValue("level", 11), 11);
    QCOMPARE(SettingsFunc::instance()->getValue("on", true), true);
}

void StoreTest::garbledLineCostsNoOtherKey_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("no key") << QByteArray("=12345678");
    // The broken "[Gen" must not count as a new section, or the "b=2" after it would be lost to
    // [General].
    QTest::newRow("two stray lines") << QByteArray("wifi_pwd 12345678\n[Gen");
    QTest::newRow("Latin-1 in a comment") << QByteArray("; caf\xe9");
    // The length is given because the text would otherwise end at the NUL. The line looks like a
    // new value for "a", yet "a" must stay 1.
    QTest::newRow("NUL") << QByteArray("a=7\0\1", 5);
}

void StoreTest::garbledLineCostsNoOtherKey()
{
    QFETCH(QByteArray, line);
    TestUnit unit;
    const QString file = unit.writeFile("/a.ini", "[General]\na=1\n" + line + "\nb=2\n");
    const Messages warnings;

    QCOMPARE(lines(unit.stored("a", "/a.ini"), unit.stored("b", "/a.ini")), lines("1", "2"));
    // Storing another key writes the file anew, and only what was understood goes into it.
    unit.seed("c", 3, "/a.ini");
    QTRY_COMPARE(contentsOf(file), "[General]\na=1\nb=2\nc=3\n");
    QCOMPARE(warnings.all(), lines("skipping what is garbled in \"" + file + '"'));
}

void StoreTest::eachLineEndEndsALine_data()
{
    QTest::addColumn<QByteArray>("end");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CRLF") << QByteArray("\r\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void StoreTest::eachLineEndEndsALine()
{
    QFETCH(QByteArray, end);
    TestUnit unit;
    // The blanks around the "=" belong to neither key nor value. Whatever ended the lines before,
    // the file is written back with LF.
    const QString file = unit.writeFile("/a.ini", "[General]" + end + "a=1" + end + "b = 2" + end);
    const Messages warnings;

    QCOMPARE(lines(unit.stored("a", "/a.ini"), unit.stored("b", "/a.ini")), lines("1", "2"));
    unit.seed("c", 3, "/a.ini");
    QTRY_COMPARE(contentsOf(file), "[General]\na=1\nb=2\nc=3\n");
    QCOMPARE(warnings.all(), lines());
}

void StoreTest::fileThatCannotBeOpenedIsNotWrittenOver()
{
    const QTemporaryDir root;
    Store(root.path()).write("level", 3, "/a.ini");
    const Messages warnings;
    {
        Store store(root.path());
        rlimit usual{}; // Permissions would not stop root, but a lack of descriptors does.
        getrlimit(RLIMIT_NOFILE, &usual);
        // No new descriptor can be had while the limit is 0, though those already open keep
        // working. The limit is lifted before the result is compared, as a failing check would
        // leave the process unable to open files.
        const rlimit none{0, usual.rlim_max};
        setrlimit(RLIMIT_NOFILE, &none);
        const int level = store.read("level", 11, "/a.ini");
        setrlimit(RLIMIT_NOFILE, &usual);
        QCOMPARE(level, 11);

        // The new value counts for this Store but must not reach the disk: what else the file
        // holds is unknown, and writing would lose it.
        store.write("level", 4, "/a.ini");
        QCOMPARE(store.read("level", 11, "/a.ini"), 4);
    }
    QCOMPARE(contentsOf(root.filePath("a.ini")), "[General]\nlevel=3\n");
    QCOMPARE(warnings.all().filter(root.filePath("a.ini")).size(), 1);
}

void StoreTest::fifoIsNotWaitedForAndGivesWayOnceCleared()
{
    const QTemporaryDir root;
    // Opening a fifo for reading blocks until somebody writes to it, so a Store that did so
    // plainly would hang in read().
    QCOMPARE(mkfifo(qPrintable(root.filePath("a.ini")), 0600), 0);
    const Messages warnings;
    {
        Store store(root.path());
        QCOMPARE(store.read("level", 11, "/a.ini"), 11);
        // Clearing removes the fifo, after which the value can be written to an ordinary file of
        // that name.
        store.clear("/a.ini");
        store.write("level", 4, "/a.ini");
    }
    QCOMPARE(Store(root.path()).read("level", 11, "/a.ini"), 4);
}

void StoreTest::otherSectionsSurviveAWrite()
{
    TestUnit unit;
    const QString file = unit.writeFile("/shared.ini", "[Other]\na=1\n[General]\nb = 2\n");
    // The key "a" exists in [Other] as well. That one keeps its 1, and the new value goes to
    // [General], which is written first.
    unit.seed("a", true, "/shared.ini");
    QTRY_COMPARE(contentsOf(file), "[General]\na=true\nb=2\n[Other]\na=1\n");
}

void StoreTest::leftoverFilesDoNotHoldAWriteBack()
{
    TestUnit unit;
    // A writer that was stopped halfway can leave such files. The lock must not be waited for, and
    // the half-written text must not end up in the result.
    unit.writeFile(QString(Store::DefaultFile) + ".lock");
    unit.writeFile(QString(Store::DefaultFile) + ".new", "half a fi");
    unit.seed("level", 3);
    QTRY_COMPARE(contentsOf(unit.path(Store::DefaultFile)), "[General]\nlevel=3\n");
}

void StoreTest::killedWriterLeavesAWholeFile()
{
    const QTemporaryDir root;
    // A long value keeps the writer busy for longer, so the kill is more likely to fall into the
    // middle of a write.
    const QString filler(200'000, 'x');
    Store(root.path()).write("filler", filler);
    const QString file = root.path() + Store::DefaultFile;
    const QByteArray contents = contentsOf(file);

    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        QVERIFY(writer >= 0);
        // The child stays in this loop until it is killed, so it does not go on to run the rest of
        // the test.
        while (writer == 0) // A writer that is closing does not pause, so the kill finds it busy.
            sim::DiskWriter(root.path()).replace(file, contents, sim::DiskWriter::Access::Everyone);
        // The pause grows from 13 to 130 ms, so that the kills hit different moments of the
        // writing.
        QThread::msleep(13 * round);
        kill(writer, SIGKILL);
        // Makes sure that the writer is gone before its file is read, and leaves no zombie behind.
        waitpid(writer, nullptr, 0);
        QVERIFY(Store(root.path()).read("filler", QString()) == filler);
    }
}

void StoreTest::failedWriteNamesTheFileAndIsTriedAgainAtExit()
{
    TestUnit unit;
    // An ordinary file where a folder is needed, so that nothing can be written below it, whoever
    // runs the test.
    const QString blocker = unit.writeFile("/blocker");
    const Messages warnings;
    {
        Store store(unit.path({}));
        store.write("level", 3, "/blocker/a.ini");
        QTRY_COMPARE(warnings.all(), lines("cannot write \"" + blocker + "/a.ini\""));
        // A failed write does not take the value out of memory.
        QCOMPARE(store.read("level", 0, "/blocker/a.ini"), 3);
        store.write("level", 3, "/blocker/b.ini");
        QTRY_COMPARE(warnings.all().size(), 2);

        // From now on the folder can be made. The end of the Store then has to write a.ini,
        // although nobody set its value again.
        QVERIFY(QFile::remove(blocker));
        store.write("level", 4, "/blocker/b.ini"); // The failed write must not undo this one.
    }
    QCOMPARE(contentsOf(blocker + "/a.ini"), "[General]\nlevel=3\n");
    QCOMPARE(contentsOf(blocker + "/b.ini"), "[General]\nlevel=4\n");
}

// Each try leaves nothing behind, and gives no other warning.
void StoreTest::fullDiskIsWrittenOnceThereIsRoom()
{
    const QTemporaryDir root;
    const QString file = root.path() + Store::DefaultFile;
    const Messages warnings;
    Store store(root.path());
    store.write("level", 1);
    // The first value has to be on the disk before the limit comes, so that the test is about
    // replacing a file.
    QTRY_VERIFY(QFileInfo::exists(file));

    // As on a full disk, no file of this process can grow beyond a few bytes.
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The file needs 18 bytes, 10 for "[General]" and 8 for "level=2", with their line ends.
    const rlimit full{8, usual.rlim_max};
    const auto usualSignal = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    store.write("level", 2);
    QTRY_COMPARE(warnings.all(), lines("cannot write \"" + file + '"'));
    // Keeps the disk "full" for a while after the warning, so that further tries fail as well.
    QTest::qWait(1500);
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualSignal);

    QCOMPARE(warnings.all().size(), 1);
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden), lines("user.ini"));
    // Nothing is written in between, so the Store has to try again by itself.
    QTRY_COMPARE_WITH_TIMEOUT(contentsOf(file), "[General]\nlevel=2\n", 2000);
}

void StoreTest::clearDropsCachedAndPendingValues()
{
    const QTemporaryDir root;
    // Only on the disk: the Store below has not read this file when it clears the folder.
    Store(root.path()).write("level", 1, "/factory/unread.ini");
    const auto levels = [](Store &store) {
        QList<int> values;
        for (const char *file :
             {"/factory/unread.ini", "/factory/new.ini", "/one.ini", "/factory2.ini"})
            values.append(store.read("level", 0, file));
        return values;
    };
    {
        Store store(root.path());
        for (const char *file : {"/factory/new.ini", "/one.ini", "/factory2.ini"})
            store.write("level", 2, file);
        // The slash at the end makes this the content of a folder. "/factory2.ini" merely begins
        // alike and keeps its 2, while "/one.ini" is cleared as a single file.
        store.clear("/factory/");
        store.clear("/one.ini");
        QCOMPARE(levels(store), QList<int>({0, 0, 0, 2}));
    }
    // A new Store sees only the disk, so a pending write that outlived the clearing would show
    // here.
    Store restarted(root.path());
    QCOMPARE(levels(restarted), QList<int>({0, 0, 0, 2}));
}

void StoreTest::lostRootIsWrittenOnlyOnceItIsBack_data()
{
    const QString factory = "/media/flash/nvm/factory/";
    const QString others = "/root" + factory + "services.ini level=9";
    QTest::addColumn<bool>("movedAway");
    QTest::addColumn<bool>("back");
    QTest::addColumn<QStringList>("left");
    // The new folder's inode may well be that of the deleted one.
    QTest::newRow("deleted") << false << false << lines(others);
    // The moved folder keeps the 1, as the 2 was written after the move and the root did not
    // return. It is listed first because a blank sorts before a slash.
    QTest::newRow("moved away") << true << false
                                << lines("/root away" + factory + "user.ini level=1", others);
    QTest::newRow("moved away and back")
        << true << true << lines("/root" + factory + "user.ini level=2", "/root/new.ini level=3");
}

// A folder made anew at the path may be another simulator's, so it is never written.
void StoreTest::lostRootIsWrittenOnlyOnceItIsBack()
{
    QFETCH(bool, movedAway);
    QFETCH(bool, back);
    QFETCH(QStringList, left);
    const QTemporaryDir folder;
    const QString root = folder.filePath("root");
    const QString away = root + " away";
    const QString othersFile = "/media/flash/nvm/factory/services.ini";
    const Messages warnings;
    {
        QVERIFY(QDir().mkpath(root));
        Store store(root);
        store.write("level", 1);
        QTRY_VERIFY(QFileInfo::exists(root + Store::DefaultFile));
        // The first value is on the disk by now, so the Store has already used the folder it is
        // about to lose.
        QVERIFY(movedAway ? QDir().rename(root, away) : QDir(root).removeRecursively());
        store.write("level", 2); // Tried again at exit.
        QTRY_COMPARE(warnings.all().size(), 1);

        QFile others(root + othersFile);
        // With the folder back, the waiting 2 must arrive without another call. Otherwise a new
        // folder takes the path, with a file that this Store must not touch.
        if (back) {
            QVERIFY(QDir().rename(away, root));
            QTRY_COMPARE_WITH_TIMEOUT(contentsOf(root + Store::DefaultFile), "[General]\nlevel=2\n",
                                      2000);
        } else
            QVERIFY(QDir().mkpath(QFileInfo(others).path()) && others.open(QIODevice::WriteOnly)
                    && others.write("[General]\nlevel=9\n") > 0);
        // Appears only if the root is back. Where it is not, this check passes at once, and the
        // listing after the Store has ended catches a late write.
        store.write("level", 3, "/new.ini");
        QTRY_COMPARE(QFileInfo::exists(root + "/new.ini"), back);
        // Names the other simulator's file. In the rows where that exists, it has to survive, as
        // "level=9" in the list shows.
        store.clear(othersFile);
    }
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList found;
    while (files.hasNext()) {
        const QString path = files.next();
        // Drops the section line, so that a file becomes one entry such as "/root/new.ini
        // level=3".
        const QByteArray keys = contentsOf(path).mid(QByteArray("[General]\n").size()).trimmed();
        found.append(path.mid(folder.path().size()) + ' ' + keys);
    }
    found.sort();
    QCOMPARE(found, left);
    // Several writes and a clearing may have failed, but the lost root is reported once.
    QCOMPARE(warnings.all().size(), 1);
    QVERIFY2(warnings.all().first().contains('"' + root + '"'), qPrintable(warnings.all().first()));
}

void StoreTest::rootThatIsAwayIsReadWhereItIsAndClearedOnceBack()
{
    const QTemporaryDir folder;
    const QString root = folder.filePath("root");
    const QString away = root + " away";
    const QString factory = "/media/flash/nvm/factory/";
    QVERIFY(QDir().mkpath(root + factory));
    const auto writeFile = [](const QString &path, const QByteArray &contents = {}) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
    };
    for (const QString &file : {factory + "dab.ini", factory + "other.ini"})
        QVERIFY(writeFile(root + file));
    QVERIFY(writeFile(root + "/kept.ini", "[General]\nlevel=5\n"));
    const Messages warnings;

    Store store(root);
    QVERIFY(QDir().rename(root, away));
    QVERIFY(QDir().mkpath(root + factory)); // Another simulator's, say.
    QVERIFY(writeFile(root + factory + "dab.ini") && writeFile(root + "/kept.ini", "level=9\n"));
    // The file at the old path says 9, the moved one 5. The Store therefore follows the folder it
    // was opened on and not the path.
    QCOMPARE(store.read("level", 0, "/kept.ini"), 5);
    store.clear(factory);
    QTRY_COMPARE(warnings.all().size(), 1);
    // Gives a removal in the wrong folder time to happen before both are listed.
    QTest::qWait(100);
    QCOMPARE(QDir(away + factory).entryList(QDir::Files), lines("dab.ini", "other.ini"));
    QCOMPARE(QDir(root + factory).entryList(QDir::Files), lines("dab.ini"));

    QVERIFY(QDir(root).removeRecursively() && QDir().rename(away, root));
    // The clearing was put off and not dropped, so it is carried out once the folder is back,
    // without a second call.
    QTRY_COMPARE_WITH_TIMEOUT(QDir(root + factory).entryList(QDir::Files), lines(), 2000);
    QVERIFY(QFileInfo::exists(root + "/kept.ini"));
}

void StoreTest::passwordIsPrivate()
{
    TestUnit unit;
    mem::SettingsExe().setOtherPathValue("wifi_pwd", Store::SecretFile, "", "12345678", true);

    // The journal tells that the password was set but not what it is.
    QCOMPARE(unit.journal(), lines("wifi_pwd := ***"));
    QTRY_VERIFY(unit.hasFile(Store::SecretFile));
    QVERIFY(!(QFile::permissions(unit.path(Store::SecretFile))
              & (QFile::ReadGroup | QFile::ReadOther)));
}

void StoreTest::accessorsHaveTheirDefaults()
{
    TestUnit unit;
    SettingsUtil *s = SettingsUtil::instance();

    QVERIFY(s->getDabSoftLink() && s->getRearInput() && s->getFrontInput() && s->getFeaturePage()
            && s->getCpWheelSwitch());
    QVERIFY(!s->getRadioRds() && !s->getRadioAf() && !s->getRadioTa() && !s->getRadioCt()
            && !s->getDrivingVideo());
    QCOMPARE(QList<int>({s->getRadioRegion(), s->getDabAnnouceSeparate(3), s->getLanguage(),
                         s->getSteerState(), s->getCanBoxSupplierIndex(),
                         s->getCanBoxCarModelIndex(), s->getCanBoxActiveConfigIndex()}),
             QList<int>({10, 1, 0, 1, -1, -1, -1}));
    // The argument replaces the usual default of 10. The call above must not have stored that 10,
    // or it would come back here.
    QCOMPARE(s->getRadioRegion(5), 5);
}

void StoreTest::accessorsStoreAndSignal()
{
    TestUnit unit;
    SettingsUtil *s = SettingsUtil::instance();
    const QSignalSpy announcement(s, &SettingsUtil::DabAnnouceSeparate);
    const QSignalSpy showReturn(s, &SettingsUtil::showReturn);
    const QSignalSpy language(s, &SettingsUtil::Language);
    const QSignalSpy fixId(s, &SettingsUtil::CanBoxCarModelFixId);

    // The 3 becomes part of the key, "DabAnnouceSeparate_3", and the 0 is the value; the signal
    // carries both.
    s->setDabAnnouceSeparate(3, 0, true);
    s->setshowReturn(true, true);
    // The last argument decides whether the signal is sent. With false the value is stored all the
    // same, as the file and the getter show below.
    s->setLanguage(4, false);
    s->setCanBoxCarModelFixId({1, -1, 3});

    // value(0) gives an empty list if no signal came, so the check then fails instead of reading
    // past the end.
    QCOMPARE(announcement.value(0), QVariantList({3, 0}));
    QCOMPARE(showReturn.value(0), QVariantList{1});
    QCOMPARE(language.count(), 0);
    QCOMPARE(fixId.count(), 1);
    QCOMPARE(unit.stored("DabAnnouceSeparate_3", SettingsIni), "0");
    // The list is kept as one text with ", " between the numbers.
    QCOMPARE(unit.stored("CanBoxCarModelFixId", SettingsIni), "1, -1, 3");
    QCOMPARE(unit.stored("Language", "/media/flash/nvm/factory/tuner.ini"), "4");
    QCOMPARE(s->getLanguage(), 4);
}

TEST_MAIN(StoreTest)
#include "storetest.moc"
