#include "platform/settingsstore.h"
#include "tests/support/main.h"
#include "tests/support/testunit.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using mem::SettingsFunc;
using mem::SettingsUtil;
using sim::Store;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class StoreTest : public QObject
{
    Q_OBJECT

private slots:
    void valueReadsBackThroughEveryHandleAndReachesTheDisk();
    void textSurvivesARestart();
    void oddContentsReadAsTheDefault_data();
    void oddContentsReadAsTheDefault();
    void otherSectionsSurviveAWrite();
    void leftoverFilesDoNotHoldAWriteBack();
    void killedWriterLeavesAWholeFile();
    void failedWriteNamesTheFile();
    void clearDropsCachedAndPendingValues();
    void passwordIsPrivate();
    void accessorsHaveTheirDefaults();
    void accessorsStoreAndSignal();
};

void StoreTest::valueReadsBackThroughEveryHandleAndReachesTheDisk()
{
    TestUnit unit;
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
    QCOMPARE(contentsOf(unit.path(Store::DefaultFile)), "[General]\nlevel=14\n");
}

void StoreTest::textSurvivesARestart()
{
    const QTemporaryDir root;
    const QString text = " \"A\\n\" = б;\t\b\n";
    Store(root.path()).write("text", text);
    QCOMPARE(Store(root.path()).read("text", QString()), text);
}

void StoreTest::oddContentsReadAsTheDefault_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("other type") << QByteArray("[General]\nlevel=abc\non=7up\n");
    QTest::newRow("too large") << QByteArray("[General]\nlevel=99999999999\non=\n");
    QTest::newRow("other section") << QByteArray("[Other]\nlevel=3\non=false\n");
    QTest::newRow("stray line") << QByteArray("[General]\nlevel=3\non=false\n[Gen");
    QTest::newRow("binary") << QByteArray("level=3\non=false\n\xff\xfe=\0\1", 22);
}

void StoreTest::oddContentsReadAsTheDefault()
{
    QFETCH(QByteArray, contents);
    TestUnit unit;
    unit.writeFile(Store::DefaultFile, contents);

    QCOMPARE(SettingsFunc::instance()->getValue("level", 11), 11);
    QCOMPARE(SettingsFunc::instance()->getValue("on", true), true);
}

void StoreTest::otherSectionsSurviveAWrite()
{
    TestUnit unit;
    const QString file = unit.writeFile("/shared.ini", "[Other]\na=1\n[General]\nb = 2\n");
    unit.seed("a", true, "/shared.ini");
    QTRY_COMPARE(contentsOf(file), "[General]\na=true\nb=2\n[Other]\na=1\n");
}

void StoreTest::leftoverFilesDoNotHoldAWriteBack()
{
    TestUnit unit;
    unit.writeFile(QString(Store::DefaultFile) + ".lock");
    unit.writeFile(QString(Store::DefaultFile) + ".new", "half a fi");
    unit.seed("level", 3);
    QTRY_COMPARE(contentsOf(unit.path(Store::DefaultFile)), "[General]\nlevel=3\n");
}

void StoreTest::killedWriterLeavesAWholeFile()
{
    const QTemporaryDir root;
    const QString filler(200'000, 'x');
    Store(root.path()).write("filler", filler);

    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        QVERIFY(writer >= 0);
        if (writer == 0) {
            Store store(root.path());
            for (int count = 1;; ++count)
                store.write("count", count);
        }
        QThread::msleep(13 * round);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        QVERIFY(Store(root.path()).read("filler", QString()) == filler);
    }
}

void StoreTest::failedWriteNamesTheFile()
{
    TestUnit unit;
    const QString blocker = unit.writeFile("/blocker");
    QTest::ignoreMessage(QtWarningMsg, qPrintable("cannot write \"" + blocker + "/a.ini\""));

    Store store(unit.path({}));
    store.write("level", 3, "/blocker/a.ini");
    QCOMPARE(store.read("level", 0, "/blocker/a.ini"), 3);
}

void StoreTest::clearDropsCachedAndPendingValues()
{
    const QTemporaryDir root;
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
        store.clear("/factory/");
        store.clear("/one.ini");
        QCOMPARE(levels(store), QList<int>({0, 0, 0, 2}));
    }
    Store restarted(root.path());
    QCOMPARE(levels(restarted), QList<int>({0, 0, 0, 2}));
}

void StoreTest::passwordIsPrivate()
{
    TestUnit unit;
    mem::SettingsExe().setOtherPathValue("wifi_pwd", Store::SecretFile, "", "12345678", true);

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

    s->setDabAnnouceSeparate(3, 0, true);
    s->setshowReturn(true, true);
    s->setLanguage(4, false);
    s->setCanBoxCarModelFixId({1, -1, 3});

    QCOMPARE(announcement.value(0), QVariantList({3, 0}));
    QCOMPARE(showReturn.value(0), QVariantList{1});
    QCOMPARE(language.count(), 0);
    QCOMPARE(fixId.count(), 1);
    QCOMPARE(unit.stored("DabAnnouceSeparate_3", SettingsIni), "0");
    QCOMPARE(unit.stored("CanBoxCarModelFixId", SettingsIni), "1, -1, 3");
    QCOMPARE(unit.stored("Language", "/media/flash/nvm/factory/tuner.ini"), "4");
    QCOMPARE(s->getLanguage(), 4);
}

TEST_MAIN(StoreTest)
#include "storetest.moc"
