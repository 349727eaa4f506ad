/*
 * Exercises the choice of a CAN bus box, from the nested lists of families, series and models to
 * the request, the service's answer and the stored settings. A choice is only stored once the
 * service reports whether it loaded, so much depends on what happens between request and answer.
 * Tests that let the service run use taps and wait for the journal; those that need to decide the
 * answer themselves use the direct clicks and then report(). Rows are addressed by index, counted
 * from 0 within the list shown at that moment. The last test covers the separate page that
 * displays the loaded box.
 */
#include "pages/device/canbusboxpage.h"
#include "pages/device/canbusinfopage.h"
#include "platform/scrolling.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QListView>
#include <QSignalSpy>

using settings::CanBusBox;

namespace {

// The position of None in the top list, which reads Hwd, Raise, Simple, None.
constexpr int NoneRow = 3;
const QString ForgetWheelKeys =
    "CanbusLearnSwcAdc := [-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1]";

// Taps one row after another. Each tap may replace the list, so every index refers to the list
// that the previous one opened: {1, 1, 2} is Raise, Falkis, F5.
void choose(TouchScreen &screen, std::initializer_list<int> rows)
{
    for (const int row : rows)
        screen.tapRow("listView", row);
}

/// Does not let the service answer yet, as a tap might.
void click(TouchScreen &screen, const QString &key) { screen.key(key)->click(); }

// Emits the scroller's signal directly, with no touch and no event loop. The scroller is looked up
// anew for each call, beside the list under their common parent.
void clickRow(TouchScreen &screen, int row)
{
    const QListView *list = screen.find<QListView>("listView");
    emit list->parent()->findChild<cm::ListviewScroller *>()->clicked(list->model()->index(row, 0));
}

// Sends a request and returns with the answer still pending, so that a test can go on using the
// page first or play the answer with report(). The rows start from the level shown, so {2} is
// enough when the list of models is already open.
void connectTo(TouchScreen &screen, std::initializer_list<int> rows)
{
    for (const int row : rows)
        clickRow(screen, row);
    click(screen, "Key_connect");
}

/// The rows of the list, the checked one in brackets.
QString rows(TouchScreen &screen)
{
    const QAbstractItemModel *model = screen.find<QListView>("listView")->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const QString text = index.data().toString();
        texts.append(index.data(Qt::CheckStateRole).toBool() ? '[' + text + ']' : text);
    }
    return texts.join(' ');
}

// Puts a choice into the settings. It has to run before the page is opened, or the page will not
// start out from it.
void seedChoice(TestUnit &unit, int family, int series, int model)
{
    unit.seed("CanBoxSupplierIndex", family, SettingsIni);
    unit.seed("CanBoxActiveConfigIndex", series, SettingsIni);
    unit.seed("CanBoxCarModelIndex", model, SettingsIni);
}

// Lists the settings in the order the page must write them, which differs from the order of the
// arguments: the model comes before the series. The ids are a ready-made text because they come
// from the service, not from the choice.
QStringList storing(int family, int series, int model, int code, const QString &ids)
{
    return lines(QString("CanBoxSupplierIndex := %1").arg(family),
                 QString("CanBoxCarModelIndex := %1").arg(model),
                 QString("CanBoxActiveConfigIndex := %1").arg(series),
                 QString("CanBoxHwdCarModelIndex := %1").arg(code),
                 QString("CanBoxCarModelFixId := [%1]").arg(ids));
}

QStringList storingNoBox() { return storing(-1, -1, -1, -1, "-1, -1, -1"); }

/// Plays a service that answers as it likes. Returns what the page then stores.
QStringList report(TestUnit &unit, bool loaded)
{
    // Cleared first, so that only the effect of this answer is returned. The journal is read
    // straight after the signal, so the page has to store within its handler.
    unit.clearJournal();
    emit CanBusManager::instance()->pluginLoaderStatus(loaded);
    return unit.journal();
}

/// The ids of a service that has not had the time to load anything.
const QString NoIds = "0, 0, 0";

} // namespace

class CanBusTest : public QObject
{
    Q_OBJECT

private slots:
    void boxIsChosenConnectedAndStored();
    void storedChoiceIsCheckedOnlyInItsOwnLists();
    void backKeyClimbsTheLevels();
    void onlyLongListsHaveBars();
    void letterScrollsToItsFirstModel();
    void noneDropsAStoredBox();
    void answerStoresTheLastChoiceSent();
    void failedConnectClearsTheChoiceUntilItLoads();
    void reloadStoresTheLastChoiceAndKeepsTheLevel();
    void loadBeforeAnyRequestKeepsTheChoice();
    void informationPageShowsTheLoadedBox();
};

void CanBusTest::boxIsChosenConnectedAndStored()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<CanBusBox>();
    QCOMPARE(rows(screen), "Hwd Raise Simple [None]");

    choose(screen, {1, 1, 2});
    QCOMPARE(lines(screen.text("Txt_family"), screen.text("Txt_series"), screen.text("Txt_model")),
             lines("Raise", "Falkis", "F5"));
    screen.tap("Key_connect");
    // The four beeps are three rows and the connect key. The request carries 703 and the stored
    // code is 1703, a thousand more. The settings follow last, once the service has answered.
    QTRY_COMPARE(unit.journal(),
                 lines(McuBeep, McuBeep, McuBeep, McuBeep, "CanBusManager::resetCanConfig(1, 703)",
                       "CanBusTestCmdType := -1", "SettingsUtil::canbusChange()", ForgetWheelKeys)
                     + storing(1, 1, 2, 1703, "7, 703, 3"));
    QVERIFY(screen.shows("listView") && !screen.shows("Key_connect"));
    QCOMPARE(rows(screen), "F1 F3 [F5] F7");
}

void CanBusTest::storedChoiceIsCheckedOnlyInItsOwnLists()
{
    TestUnit unit;
    // Family 1, series 0 and model 1 are Raise, Alvern and Dune.
    seedChoice(unit, 1, 0, 1);
    TouchScreen screen(unit);
    auto *page = screen.openAlone<CanBusBox>();
    QCOMPARE(rows(screen), "Hwd [Raise] Simple None");

    choose(screen, {1});
    QCOMPARE(rows(screen), "[Alvern] Falkis Girona");
    choose(screen, {0});
    QCOMPARE(rows(screen), "Breeze [Dune]");
    screen.tap("Key_back");
    choose(screen, {1});
    // Model 1 would be F3 here, but it stays unchecked because the stored model belongs to Alvern.
    // Comparing the index alone would mark a wrong row in every sibling list.
    QCOMPARE(rows(screen), "F1 F3 F5 F7");

    // Showing the page again starts it at the top list, so the next row is a family.
    page->hide();
    page->show();
    choose(screen, {2});
    QCOMPARE(rows(screen), "Halden");
    choose(screen, {0});
    // Series 0 and model 1 match by number here too, yet neither Halden nor South is checked, as
    // the stored family is Raise and not Simple.
    QCOMPARE(rows(screen), "North South");
}

void CanBusTest::backKeyClimbsTheLevels()
{
    TestUnit unit;
    TouchScreen screen(unit);
    const QSignalSpy left(screen.openAlone<CanBusBox>(), &CanBusBox::backClicked);
    choose(screen, {0, 0, 7});
    // The full name is too long for the title and ends in an ellipsis, while the shorter titles
    // below are shown whole.
    QVERIFY(screen.text("Txt_title").endsWith("…"));
    unit.clearJournal();

    for (const char *title : {"Alvern", "Hwd", "CAN Bus Interface"}) {
        screen.tap("Key_back");
        QCOMPARE(screen.text("Txt_title"), title);
    }
    // Three steps lead from the chosen model to its list, then to the series and the families.
    // Only a fourth, at the top, leaves the page.
    QCOMPARE(left.size(), 0);
    screen.tap("Key_back");
    QCOMPARE(left.size(), 1);

    screen.press("Key_close");
    QCOMPARE(unit.journal(), lines(McuBeep, McuBeep, McuBeep, McuBeep, "TouchEvent(63)"));
}

void CanBusTest::onlyLongListsHaveBars()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<CanBusBox>();

    // Five series get a scroll bar but no search bar, so the letters are for models only.
    choose(screen, {0}); // Five series.
    QVERIFY(screen.shows("scrollBar") && !screen.shows("searchBar"));
    choose(screen, {1}); // Three models.
    QVERIFY(!screen.shows("scrollBar") && !screen.shows("searchBar"));

    screen.tap("Key_back");
    screen.tap("Key_back");
    // Four rows are the fewest seen here to bring up a bar; the three models before had none.
    choose(screen, {1, 1}); // Four models.
    QVERIFY(screen.shows("scrollBar") && screen.shows("searchBar"));
}

void CanBusTest::letterScrollsToItsFirstModel()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<CanBusBox>();
    choose(screen, {0, 0});
    // The index just inside the upper left corner of the list is the row at its top.
    const auto topRowAfter = [&screen](const QString &value) {
        emit screen.find<cm::ZemSearchBar>("searchBar")->selectValue(value);
        return screen.find<QListView>("listView")->indexAt({1, 1}).data().toString();
    };

    QCOMPARE(topRowAfter("F"), "Fjord");
    QCOMPARE(topRowAfter("b"), "Breeze");
    // No model begins with Q, so the list stays where the lower-case b had moved it.
    QCOMPARE(topRowAfter("Q"), "Breeze");
    QCOMPARE(topRowAfter("#"), "Arrow 2016-2020");
    QCOMPARE(topRowAfter(""), "Arrow 2016-2020");
}

void CanBusTest::noneDropsAStoredBox()
{
    TestUnit unit;
    seedChoice(unit, 0, 1, 2);
    TouchScreen screen(unit);
    screen.openAlone<CanBusBox>();

    choose(screen, {NoneRow});
    QCOMPARE(rows(screen), "Hwd Raise Simple [None]");
    // Unlike connecting a box, dropping one writes no CanBusTestCmdType. The request uses -1 for
    // both numbers, and the ids end up as -1 as well.
    QTRY_COMPARE(unit.journal(), lines(McuBeep, "CanBusManager::resetCanConfig(-1, -1)",
                                       "SettingsUtil::canbusChange()", ForgetWheelKeys)
                                     + storingNoBox());

    unit.clearJournal();
    choose(screen, {NoneRow});
    // With nothing stored any more, None only beeps and sends no second request.
    QCOMPARE(unit.journal(), lines(McuBeep));
}

void CanBusTest::answerStoresTheLastChoiceSent()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<CanBusBox>();

    connectTo(screen, {0, 1, 0}); // This one gets no answer.
    click(screen, "Key_back");
    // One step back shows the models of the same series, so this request is for family 0, series
    // 1, model 2.
    connectTo(screen, {2});
    for (int level = 3; level > 0; --level)
        click(screen, "Key_back");
    // Browses on to Simple, Halden and South without connecting. The answer must neither store
    // this choice nor leave the page there: it stores 0, 1, 2 and returns to the list with B6.
    for (const int row : {2, 0, 1})
        clickRow(screen, row);

    QCOMPARE(report(unit, true), storing(0, 1, 2, 1203, NoIds));
    QCOMPARE(rows(screen), "B2 B4 [B6]");
}

void CanBusTest::failedConnectClearsTheChoiceUntilItLoads()
{
    TestUnit unit;
    seedChoice(unit, 2, 0, 1);
    TouchScreen screen(unit);
    screen.openAlone<CanBusBox>();
    connectTo(screen, {1, 1, 2});

    // A failure clears the box stored before as well, instead of going back to it.
    QCOMPARE(report(unit, false), storingNoBox());
    QVERIFY(screen.shows("Key_connect"));

    // The request outlives its failure: a later success stores it without another tap on connect.
    QCOMPARE(report(unit, true), storing(1, 1, 2, 1703, NoIds));
    QCOMPARE(rows(screen), "F1 F3 [F5] F7");
}

void CanBusTest::reloadStoresTheLastChoiceAndKeepsTheLevel()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<CanBusBox>();
    connectTo(screen, {1, 1, 2});
    report(unit, true);
    click(screen, "Key_back");
    click(screen, "Key_back");

    // A load nobody asked for here stores the last choice once more, but must not pull the user
    // from the top list back to the models.
    QCOMPARE(report(unit, true), storing(1, 1, 2, 1703, NoIds));
    QCOMPARE(rows(screen), "Hwd [Raise] Simple None");

    clickRow(screen, NoneRow);
    // The choice becomes -1 throughout, while the ids are whatever the service holds, here still
    // zeros because it has not run.
    QCOMPARE(report(unit, true), storing(-1, -1, -1, -1, NoIds));
    clickRow(screen, 2);
    QCOMPARE(rows(screen), "Halden");
}

void CanBusTest::loadBeforeAnyRequestKeepsTheChoice()
{
    TestUnit unit;
    seedChoice(unit, 2, 0, 1);
    TouchScreen screen(unit);
    screen.openAlone<CanBusBox>();

    // The request comes from outside the page, which has sent none itself. Only the ids may be
    // written then; storing a last choice that does not exist would wipe out the seeded one.
    CanBusManager::instance()->resetCanConfig(2, 902);
    unit.clearJournal();
    QTRY_COMPARE(unit.journal(), lines("CanBoxCarModelFixId := [9, 902, 2]"));
    QCOMPARE(rows(screen), "Hwd Raise [Simple] None");
}

void CanBusTest::informationPageShowsTheLoadedBox()
{
    TestUnit unit;
    TouchScreen screen(unit);
    auto *page = screen.openAlone<settings::CanbusInfo>();
    QCOMPARE(screen.text("Txt_model") + screen.text("Txt_version"), "");

    CanBusManager::instance()->resetCanConfig(0, 302);
    QTRY_COMPARE(screen.text("Txt_version"), "Version: CB-3.14");

    // The texts must still be right when the page is shown again, with no new load to fill them.
    page->hide();
    page->show();
    QCOMPARE(
        lines(screen.text("Txt_protocol"), screen.text("Txt_series"), screen.text("Txt_model")),
        lines("Protocol 302", "Cindra", "Estate"));
}

TEST_MAIN(CanBusTest)
#include "canbustest.moc"
