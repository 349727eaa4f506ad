#include "tests/pages/general/helpers.h"
#include "tests/support/main.h"

namespace {

constexpr int German = 3;
constexpr int Russian = 7;

QStringList storing(int language)
{
    return lines(KeyClick, QString("Setup_System_Language := %1").arg(language),
                 QString("Language := %1").arg(language));
}

QStringList switchingTo(int language)
{
    return lines(QString("Translator::setLanguage(%1)").arg(language),
                 "Translator::setCodecPage()");
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void choiceRelabelsTheApplication();
    void onlyTheLastOfQuickChoicesIsApplied();
    void leavingAppliesTheChoiceAtOnce();
    void destructionAppliesTheChoice();
    void invalidRowDoesNothing();
};

void LanguageTest::choiceRelabelsTheApplication()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_01");
    unit.clearJournal();
    QCOMPARE(checkedRows(screen), QList<int>{0});

    screen.tapRow("Lst_item_list_01", Russian);
    QTRY_COMPARE(unit.journal(), storing(Russian) + switchingTo(Russian)
                                     << "ReverserVideoInService::draw_no_signal(true)");
    QCOMPARE(checkedRows(screen), QList<int>{Russian});

    screen.back();
    QCOMPARE(screen.text("Txt_0002_item_01"), "Язык системы");
    QCOMPARE(screen.text("Txt_power_off_delay_value"), "Выкл.");
}

void LanguageTest::onlyTheLastOfQuickChoicesIsApplied()
{
    TestUnit unit;
    unit.state.hasReverseVideo = false;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_01");
    unit.clearJournal();

    chooseRowAtOnce(screen, Russian);
    chooseRowAtOnce(screen, German);
    QCOMPARE(checkedRows(screen), QList<int>{0});
    QTRY_COMPARE(unit.journal(), storing(Russian) + storing(German) + switchingTo(German));
}

void LanguageTest::leavingAppliesTheChoiceAtOnce()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_01");
    unit.clearJournal();

    chooseRowAtOnce(screen, German);
    screen.back();
    QCOMPARE(screen.text("Txt_0002_item_01"), "Systemsprache");
}

void LanguageTest::destructionAppliesTheChoice()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_01");
    unit.clearJournal();

    chooseRowAtOnce(screen, German);
    delete screen.plugin().requestWindowInterface(SettingsWindowId)->mainWidget();
    QCOMPARE(unit.state.language, German);
}

void LanguageTest::invalidRowDoesNothing()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_01");
    unit.clearJournal();

    chooseRowAtOnce(screen, -1);
    screen.back();
    QCOMPARE(unit.journal(), lines());
}

TEST_MAIN(LanguageTest)
#include "languagetest.moc"
