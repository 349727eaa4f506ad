/*
 * Looks for two kinds of visible damage: label texts too long for their labels, and picture paths
 * in the sources that no image can be read from. The first test replays the lines of tour() in one
 * language per row and inspects the labels at the lines that are shots. The second scans the
 * source folders as plain text and needs no screen.
 */
#include "simulator/host/commands.h"
#include "simulator/texts/translations.h"
#include "tests/support/main.h"
#include "tests/support/touchscreen.h"
#include "tests/support/tour.h"

#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QRegularExpression>

namespace {

bool isClipped(const QLabel *label)
{
    if (label->text().isEmpty() || label->size().isEmpty() || label->inherits("ScrollLabel"))
        return false;
    // A wrapped text grows downwards at the label's width, so its height decides; a text on one
    // line can only run out sideways.
    if (label->wordWrap())
        return label->heightForWidth(label->width()) > label->height();
    return label->sizeHint().width() > label->width();
}

// Also where only scrolling brings it into view.
bool canBeSeen(const QWidget *widget)
{
    // The area is moved into each parent's coordinates and cut to that parent. A label 40 wide at
    // x = 90 in a parent 100 wide keeps 10; at x = 120 nothing is left.
    QRect area = widget->rect();
    for (; widget->parentWidget(); widget = widget->parentWidget()) {
        if (widget->parentWidget()->objectName() == "qt_scrollarea_viewport")
            break;
        area = area.translated(widget->pos()) & widget->parentWidget()->rect();
    }
    return !area.isEmpty();
}

QStringList clippedTexts(const QWidget &screen)
{
    QStringList texts;
    for (const QLabel *label : screen.findChildren<QLabel *>()) {
        if (label->isVisible() && canBeSeen(label) && isClipped(label))
            texts.append(label->objectName() + ": " + label->text());
    }
    return texts;
}

} // namespace

class LookTest : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsItsLabel_data();
    void everyTextFitsItsLabel();
    void everyPictureThatTheSourcesNameExists();
};

void LookTest::everyTextFitsItsLabel_data()
{
    QTest::addColumn<int>("language");
    for (int language = 0; language < sim::LanguageCount; ++language)
        QTest::addRow("language %d", language) << language;
}

void LookTest::everyTextFitsItsLabel()
{
    QFETCH(int, language);
    TestUnit unit;
    unit.seed("Setup_System_Language", language);
    if (language % 2 == 1)
        unit.seed("Settings_Page_ID", 51); // Left on the Radio tab, where the tour does not begin.
    TouchScreen screen(unit);

    // Gathered over the whole tour, so that one failure lists the clipped texts of all shots.
    QStringList clipped;
    for (const QString &line : tour()) {
        if (isShot(line)) {
            clipped += clippedTexts(screen.screen());
            continue;
        }
        const sim::Outcome outcome = sim::runCommand(screen, line);
        QVERIFY2(outcome.answer == "ok", qPrintable(line));
        // The command says how long its effect takes; the next line must not run earlier.
        QTest::qWait(outcome.waitMs);
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
}

void LookTest::everyPictureThatTheSourcesNameExists()
{
    // Takes a path between quotes, as in C++, or between tags, as in XML. A path with a % in it is
    // left out, because a placeholder makes it no file name yet.
    const QRegularExpression resourcePath(R"([">](:/?\w+/[^"<%]*\w)["<])");
    QSet<QString> paths;
    for (const char *folder : {"/common", "/pages", "/plugin"}) {
        QDirIterator sources(SOURCE_FOLDER + QString(folder), QDir::Files,
                             QDirIterator::Subdirectories);
        while (sources.hasNext()) {
            QFile source(sources.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            for (auto matches = resourcePath.globalMatch(source.readAll()); matches.hasNext();)
                paths.insert(matches.next().captured(1));
        }
    }

    // One path known to be in the sources: if the pattern or the folders stopped matching, the
    // loop below would have nothing to check and would pass.
    QVERIFY(paths.contains(":/pelo_icon/setup_btn_on_p.png"));
    for (const QString &path : paths)
        QVERIFY2(QImageReader(path).canRead(), qPrintable(path));
}

TEST_MAIN(LookTest)
#include "looktest.moc"
