/*
 * Tests the licence viewer: how it finds its file, feeds the text into the view in slices and
 * scrolls it. The files are written into the TestUnit before the viewer opens. Text arrives over
 * several turns of the event loop, so finished text is waited for, while the absence of further
 * text is checked after a fixed pause.
 */
#include "pages/general/licenseviewer.h"
#include "platform/buttons.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"

#include <QDir>
#include <QScrollBar>
#include <QTextEdit>

using settings::License;

namespace {

// Long enough for a first slice to have arrived; used before checking that nothing has been added.
constexpr int PastFirstSliceMs = 500;
const QString EnglishFile = "/opt/host/etc/license_en.txt";

QString shownText(TouchScreen &screen)
{
    return screen.find<QTextEdit>("Oth_0006_licenses")->toPlainText();
}

QString numberedLines(int count)
{
    // The section sign takes two bytes in UTF-8, so the number of characters differs from the
    // number of bytes and a mix-up of the two shows.
    QString text;
    for (int line = 1; line <= count; ++line)
        text += QString("§ %1 of the licence\n").arg(line);
    return text;
}

} // namespace

class LicenseTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and so also undoes the changes that the folder test makes to the
    // variable.
    void init() { qputenv("KELMORA_DIR", "/opt/host"); }
    void textArrivesInSlicesAndPausesWhileHidden();
    void japaneseMarketGetsAHeader();
    void missingFileShowsNoText();
    void filesAreFoundByKeyAndFolder();
    void buttonsScrollUnlessDriving();
};

void LicenseTest::textArrivesInSlicesAndPausesWhileHidden()
{
    // 250 lines make 5142 characters, more than two slices of 2000, so text is still outstanding
    // when the viewer is hidden.
    const QString text = numberedLines(250);
    TestUnit unit;
    unit.writeFile(EnglishFile, text.toUtf8());
    TouchScreen screen(unit);
    auto *viewer = screen.openAlone<License>();
    auto *view = screen.find<QTextEdit>("Oth_0006_licenses");

    // Hides the viewer from inside the first text change, so that no later slice can slip in
    // before the test reacts.
    const auto hiding = connect(view, &QTextEdit::textChanged, viewer, &QWidget::hide);
    QTRY_VERIFY(viewer->isHidden());
    // Without this, the next slice after show() would hide the viewer again.
    disconnect(hiding);
    const QString firstPart = view->toPlainText();
    QVERIFY(firstPart.size() == 2000 || firstPart.size() == 4000);
    QTest::qWait(PastFirstSliceMs);
    QCOMPARE(view->toPlainText(), firstPart);

    viewer->show();
    QTRY_COMPARE(view->toPlainText(), text);
}

void LicenseTest::japaneseMarketGetsAHeader()
{
    TestUnit unit;
    unit.state.destination = 7;
    unit.writeFile("/opt/host/etc/license_jp_header.txt", "使用許諾\n");
    // The explicit length of 13 keeps the zero byte and the 7 characters after it. The text shown
    // must end at the zero byte.
    unit.writeFile(EnglishFile, QByteArray("Terms\0padding", 13));
    TouchScreen screen(unit);
    screen.openAlone<License>();
    QTRY_COMPARE(shownText(screen), "使用許諾\nTerms");
}

void LicenseTest::missingFileShowsNoText()
{
    TestUnit unit;
    TouchScreen screen(unit);
    screen.openAlone<License>();
    // An empty view right after opening would prove nothing, so the time of a first slice is
    // allowed to pass.
    QTest::qWait(PastFirstSliceMs);
    QCOMPARE(shownText(screen), "");
}

void LicenseTest::filesAreFoundByKeyAndFolder()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    TestUnit unit;
    // The path below goes through "..", which resolves only if the program folder exists inside
    // the unit's own file tree.
    QDir().mkpath(unit.path(programFolder));
    unit.writeFile(programFolder + "/../etc/license_fr.txt", "beside the program");
    unit.writeFile("/etc/license_fr.txt", "at the top");
    const License viewer(nullptr);

    qputenv("KELMORA_DIR", "");
    QCOMPARE(viewer.getLicenseTxt("FR"), "at the top");
    // Upper and lower case count: "FR" finds license_fr.txt, while "fr" is not a known key.
    QCOMPARE(viewer.getLicenseTxt("fr"), "");
    qunsetenv("KELMORA_DIR");
    QCOMPARE(viewer.getLicenseTxt("FR"), "beside the program");
}

void LicenseTest::buttonsScrollUnlessDriving()
{
    TestUnit unit;
    unit.setRestricted(true);
    unit.writeFile(EnglishFile, numberedLines(60).toUtf8());
    TouchScreen screen(unit);
    const auto buttons = screen.openAlone<License>()->findChildren<cm::TextButton *>();
    // The two buttons are told apart by their order among the children alone, so creating them in
    // another order would swap them here.
    QWidget *next = buttons.first();
    QWidget *previous = buttons.last();
    const auto *bar = screen.find<QScrollBar>("Oth_0023_scroll_bar");

    screen.tap(next);
    QCOMPARE(unit.journal(), lines());
    QVERIFY(!screen.shows("Oth_0006_licenses") && !bar->isVisible());

    unit.setRestricted(false);
    // Waits until there is more than one page to scroll. With a smaller range the bar would stop
    // at its maximum, short of a full page step.
    QTRY_VERIFY(bar->maximum() > bar->pageStep());
    screen.tap(next);
    QCOMPARE(bar->value(), bar->pageStep());
    screen.tap(previous);
    QCOMPARE(bar->value(), 0);
    // The journal was never cleared, so two beeps for three taps confirm that the tap made while
    // driving was ignored.
    QCOMPARE(unit.journal(), lines(McuBeep, McuBeep));
}

TEST_MAIN(LicenseTest)
#include "licensetest.moc"
