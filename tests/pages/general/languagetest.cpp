/*
 * Checks how a choice in the language list is stored, applied and spread to pages that are already
 * built. Storing happens at once for each choice, while the switch of the translator follows later
 * and can be overtaken by another choice, by leaving the page or by its destruction.
 * chooseRowAtOnce is used where that delay matters, since it keeps the event loop from running in
 * between. The rows of the list are numbered like the languages.
 */
#include "platform/translator.h"
#include "tests/pages/general/helpers.h"
#include "tests/support/main.h"

namespace {

constexpr int German = 3;
constexpr int Russian = 7;

// The entries written immediately for each choice, even one that is never applied.
QStringList storing(int language)
{
    return lines(KeyClick, QString("Setup_System_Language := %1").arg(language),
                 QString("Language := %1").arg(language));
}

// The entries written when a choice is applied, after the delay or on leaving.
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
    void builtPageIsRelabelled_data();
    void builtPageIsRelabelled();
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
    // The overlay text comes last, because it has to be drawn in the language just set.
    QTRY_COMPARE(unit.journal(), storing(Russian) + switchingTo(Russian)
                                     << "ReverserVideoInService::draw_no_signal(true)");
    QCOMPARE(checkedRows(screen), QList<int>{Russian});

    screen.back();
    QCOMPARE(screen.text("Txt_0002_item_01"), "Язык системы");
    // Values are translated as well as captions, so a page that relabels only its captions fails
    // here.
    QCOMPARE(screen.text("Txt_power_off_delay_value"), "Выкл.");
}

// The row name is the tab to open. One caption stands for its page, and its text number is what
// the translator is asked for.
void LanguageTest::builtPageIsRelabelled_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("textId");
    QTest::newRow("key_display") << "Txt_0003_item_05" << int(Text::Wallpaper);
    QTest::newRow("key_bluetooth") << "Txt_auto_conn" << int(Text::AutoConnect);
    QTest::newRow("key_camera") << "Txt_rear_camera" << int(Text::RearCamera);
    QTest::newRow("key_radio") << "Txt_0013_item_01" << int(Text::Region);
    QTest::newRow("key_dab") << "Txt_0013_item_03" << int(Text::Alarm);
}

// The page stays open, as some also relabel themselves whenever they are shown.
void LanguageTest::builtPageIsRelabelled()
{
    QFETCH(QString, caption);
    QFETCH(int, textId);
    TestUnit unit;
    TouchScreen screen(unit);
    screen.press(QTest::currentDataTag());

    // The language is set past the list page, so the open page has to react to the change itself.
    Translator::setLanguage(Russian);
    TouchScreen::settle();
    QCOMPARE(screen.text(caption), Translator::translate(textId));
}

void LanguageTest::onlyTheLastOfQuickChoicesIsApplied()
{
    TestUnit unit;
    // Without the overlay, the expected journal ends with the two translator calls.
    unit.state.hasReverseVideo = false;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_01");
    unit.clearJournal();

    chooseRowAtOnce(screen, Russian);
    chooseRowAtOnce(screen, German);
    // The check mark moves when a choice is applied, so it is still on row 0 after two pending
    // choices.
    QCOMPARE(checkedRows(screen), QList<int>{0});
    // Both choices are stored, but only German reaches the translator. A Russian switch in between
    // would break the comparison.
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
    // A plain comparison without waiting: the pending choice must be applied by leaving, not by
    // its timer.
    QCOMPARE(screen.text("Txt_0002_item_01"), "Systemsprache");
}

void LanguageTest::destructionAppliesTheChoice()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_01");
    unit.clearJournal();

    chooseRowAtOnce(screen, German);
    // Destroys the widget tree while a choice is pending. The unit outlives it, so the language
    // can still be read afterwards.
    delete screen.plugin().requestWindowInterface(SettingsWindowId)->mainWidget();
    QCOMPARE(unit.state.language, German);
}

void LanguageTest::invalidRowDoesNothing()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.tap("Key_0002_item_01");
    unit.clearJournal();

    // Row -1 makes the model return an invalid index. Leaving afterwards shows that it has not
    // been kept as a pending choice either.
    chooseRowAtOnce(screen, -1);
    screen.back();
    QCOMPARE(unit.journal(), lines());
}

TEST_MAIN(LanguageTest)
#include "languagetest.moc"
