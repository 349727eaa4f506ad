/*
 * Drives the tab bar and the Back key, and checks which page shows, what the unit's journal
 * records and what is stored. Most tests seed Settings_Page_ID or tap a tab, then build or restart
 * the screen to see what the store brings back. The last test swaps the Qt message handler for a
 * while to learn which source file the log lines name.
 */
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QRegularExpression>

namespace {

// Function names of the root controller, by the file name that their log lines give.
QMultiMap<QString, QString> rootLogSources;

// From "void Q7SetupRootPageSettings::onKeyBeepClicked()" the first section() leaves
// "onKeyBeepClicked()" and the second "onKeyBeepClicked".
void rememberRootLogSource(QtMsgType, const QMessageLogContext &context, const QString &)
{
    const QString function = context.function;
    if (function.contains("Q7SetupRootPageSettings::"))
        rootLogSources.insert(context.file, function.section("::", -1).section('(', 0, 0));
}

// The contents move up as the bar scrolls down, so y is the negative of the position: y = -170
// gives 170.
int tabBarPosition(TouchScreen &screen) { return -screen.find("scrollAreaWidgetContents_5")->y(); }

} // namespace

class NavigationTest : public QObject
{
    Q_OBJECT

private slots:
    void tabIsStoredAndRestored_data();
    void tabIsStoredAndRestored();
    void dragOnTheTabBarScrollsWithoutChoosing();
    void unknownStoredPageLeavesTheTabsUsable();
    void backFromARootPageLeavesTheApplication();
    void backWithTheWifiKeysIdStoredGoesHome();
    void dabTabChecksNoKeyInSight();
    void rootLogsUnderOneFileName();
};

void NavigationTest::tabIsStoredAndRestored_data()
{
    QTest::addColumn<QString>("storedId");
    QTest::addColumn<int>("restoredPosition");
    QTest::addColumn<bool>("reopens");

    // Each row is named after the tab key to tap. The position is where the bar stands after a
    // restart, and the last column tells whether a second tap on the chosen tab stores its id
    // again.
    QTest::newRow("key_display") << "46" << 85 << false;
    QTest::newRow("key_audio") << "47" << 170 << false;
    QTest::newRow("key_wifi") << "104" << 255 << true;
    QTest::newRow("key_bluetooth") << "49" << 255 << false;
    QTest::newRow("key_camera") << "53" << 0 << true;
    QTest::newRow("key_radio") << "51" << 255 << false;
    QTest::newRow("key_about") << "55" << 0 << false;
}

void NavigationTest::tabIsStoredAndRestored()
{
    QFETCH(QString, storedId);
    QFETCH(int, restoredPosition);
    QFETCH(bool, reopens);
    const QString key = QTest::currentDataTag();
    const QStringList choice = lines(KeyClick, "Settings_Page_ID := " + storedId);
    TestUnit unit;
    TouchScreen screen(unit);
    QVERIFY(screen.key("key_general")->isChecked());

    screen.tap(key);
    // Only the first two entries are compared, as a page may add entries of its own when it opens.
    QCOMPARE(unit.journal().mid(0, 2), choice);

    // Cleared so that the second tap is judged alone: a tab that does not reopen leaves just the
    // key click at the start.
    unit.clearJournal();
    screen.tap(key);
    QCOMPARE(unit.journal().mid(0, 2), reopens ? choice : lines(KeyClick));

    screen.restart();
    QVERIFY(screen.key(key)->isChecked());
    QCOMPARE(tabBarPosition(screen), restoredPosition);
}

void NavigationTest::dragOnTheTabBarScrollsWithoutChoosing()
{
    TestUnit unit;
    TouchScreen screen(unit);
    // The finger goes down on a key on purpose: once it drags, the key must not count as clicked.
    screen.touch(screen.key("key_wifi"));
    screen.moveBy({0, -120});
    screen.lift();

    QCOMPARE(tabBarPosition(screen), 120);
    QCOMPARE(unit.journal(), lines());
}

void NavigationTest::unknownStoredPageLeavesTheTabsUsable()
{
    TestUnit unit;
    unit.seed("Settings_Page_ID", 48);
    // Must come before the TouchScreen, whose start draws the warning. The test also fails if the
    // warning does not come.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("^\\[WAR\\].* -- failed to handle : 48$"));
    TouchScreen screen(unit);

    screen.openTab("key_bluetooth");
    QVERIFY(screen.shows("c20_060_setup_bt_root"));
}

void NavigationTest::backFromARootPageLeavesTheApplication()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openTab("key_bluetooth");

    screen.tap("host_back");
    // The journal is filtered because Back may record other entries too; exactly one touch event
    // may be among them.
    QCOMPARE(unit.journal().filter("TouchEvent"), lines("TouchEvent(15)"));
    QVERIFY(!screen.shows("c20_060_setup_bt_root"));

    screen.tap("host_settings");
    QVERIFY(screen.shows("c20_060_setup_bt_root"));
}

void NavigationTest::backWithTheWifiKeysIdStoredGoesHome()
{
    TestUnit unit;
    unit.seed("Settings_Page_ID", 103);
    unit.seed("FeaturePage", false, SettingsIni);
    TouchScreen screen(unit);

    screen.back();
    // The order counts as well: the touch event comes before FeaturePage is written.
    QCOMPARE(unit.journal(), lines("TouchEvent(1)", "SettingsUtil::FeaturePage(false)"));
}

void NavigationTest::dabTabChecksNoKeyInSight()
{
    TestUnit unit;
    unit.seed("Settings_Page_ID", 52);
    TouchScreen screen(unit);
    QVERIFY(screen.shows("c20_060_setup_dab_root"));

    const auto keys = screen.find("scrollAreaWidgetContents_5")->findChildren<QAbstractButton *>();
    for (const QAbstractButton *key : keys)
        QCOMPARE(key->isChecked(), key->objectName() == "key_dab");
    // The one checked key has no size, so the user sees no key checked.
    QVERIFY(screen.key("key_dab")->size().isEmpty());
}

// The unit's log tools know the root by one file, whichever of its tabs writes the line.
void NavigationTest::rootLogsUnderOneFileName()
{
    TestUnit unit;
    TouchScreen screen(unit);
    // Debug lines are off otherwise and would not reach the handler.
    QLoggingCategory::setFilterRules("default.debug=true");
    const QtMessageHandler usual = qInstallMessageHandler(rememberRootLogSource);
    screen.tap("Key_0002_item_04");
    screen.openTab("key_display");
    screen.openTab("key_audio");
    screen.press("Key_sub_level_toggle");
    screen.openTab("key_about");
    screen.hideApplication();
    screen.showApplication();
    // Both settings are put back before the checks, since a failed check leaves the function at
    // once and would pass them on to later tests.
    qInstallMessageHandler(usual);
    QLoggingCategory::setFilterRules("default.debug=false");

    // The map holds one entry for each line logged, with the file as key, so a single unique key
    // means a single file name.
    QCOMPARE(rootLogSources.uniqueKeys(),
             QStringList{"settings_ui_dravikv2/q7setuprootpagesettings.cpp"});
    for (const char *tabSlot : {"onKeyBeepClicked", "refreshScreenBrightness",
                                "onAudioTrigSubwooferOutputOnOff", "onUpdateAboutUpgradeItem"})
        QVERIFY2(rootLogSources.values().contains(tabSlot), tabSlot);
}

TEST_MAIN(NavigationTest)
#include "navigationtest.moc"
