/*
 * Paints single list rows into an image and checks their colours and the places of their parts.
 * The probe derives from the delegate under test, lets it draw as usual and notes the rectangles
 * passed to its drawing steps. Each test paints a row first and reads the notes afterwards; they
 * are not cleared between rows, so a step that is skipped leaves the values of an earlier row.
 */
#include "common/itemdelegate.h"
#include "pages/display/wallpaperdelegate.h"
#include "tests/support/main.h"

#include <QPainter>
#include <QPicture>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {

/// Paints one row of a 564 px list and notes where its parts go.
template <typename Delegate = settings::ItemDelegate>
class Probe : public Delegate
{
public:
    Probe()
        : Delegate(nullptr, false, 5)
    {}

    // The model takes ownership of the item and deletes it on return, so every call needs a new
    // one.
    QImage paintRow(QStandardItem *item, QStyle::State state = QStyle::State_None)
    {
        QStandardItemModel model;
        model.appendRow(item);
        QWidget view;
        view.resize(564, 345);
        QStyleOptionViewItem option;
        option.widget = &view;
        option.rect = QRect(0, 0, 564, 89);
        option.state = state;

        QImage image(option.rect.size(), QImage::Format_RGB32);
        // Stays visible wherever the delegate paints nothing.
        image.fill(Qt::darkGray);
        QPainter painter(&image);
        this->paint(&painter, option, model.index(0, 0));
        return image;
    }

    // Mutable because the drawing steps that write these are const.
    mutable QRect textBox;
    mutable QRect iconBox;
    mutable QColor textColor;
    mutable QRect barBox; ///< Where the last bar went: the highlight, if the row has one.

protected:
    using Delegate::drawDisplay;
    void drawDisplay(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                     Qt::CheckState check, const QString &text, Qt::ItemFlags flags) const override
    {
        Delegate::drawDisplay(painter, option, rect, check, text, flags);
        textBox = rect;
        // Read after the delegate has drawn, while the painter still has the pen it left.
        textColor = painter->pen().color();
    }

    void drawDecoration(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                        const QPixmap &icon) const override
    {
        Delegate::drawDecoration(painter, option, rect, icon);
        iconBox = rect;
    }

    void drawBar(QPainter *painter, const QStyleOptionViewItem &option,
                 const QPixmap &bar) const override
    {
        Delegate::drawBar(painter, option, bar);
        // Draws the bar a second time into a recording, whose bounds tell where it went without
        // looking at pixels.
        QPicture sketch;
        QPainter recorder(&sketch);
        Delegate::drawBar(&recorder, option, bar);
        recorder.end();
        barBox = sketch.boundingRect();
    }
};

} // namespace

class RowDelegateTest : public QObject
{
    Q_OBJECT

private slots:
    void checkedRowIsHighlightedWithBlackText();
    void iconIsSqueezedAndMovesTheText();
    void missingThumbnailLeavesTheTextClearOfACheckAtTheLeft();
};

void RowDelegateTest::checkedRowIsHighlightedWithBlackText()
{
    const auto checkedRow = [] {
        auto *item = new QStandardItem("Row");
        // Stored as a plain 1, which is Qt::PartiallyChecked, and still enough for the highlight.
        item->setData(1, Qt::CheckStateRole);
        return item;
    };
    // Inside the text box but past the end of the short text.
    const QPoint besideText(400, 44);
    Probe probe;

    QCOMPARE(probe.paintRow(new QStandardItem("Row")).pixelColor(besideText), Qt::darkGray);
    QCOMPARE(probe.textColor, Qt::white);
    QCOMPARE(probe.textBox, QRect(30, 10, 496, 63));

    QCOMPARE(probe.paintRow(checkedRow()).pixelColor(besideText), sim::color::Accent);
    QCOMPARE(probe.textColor, Qt::black);

    // A wallpaper row's bars keep clear of the rows above and below.
    const QRect wallpaperBar(0, 2, 564, 85);
    Probe<settings::WPItemDelegate> wallpaper;
    wallpaper.paintRow(new QStandardItem("Row"));
    // The bar covers y 2 to 86 of 89, so two pixels stay free above and below.
    QCOMPARE(wallpaper.barBox, wallpaperBar);
    wallpaper.paintRow(new QStandardItem("Row"), QStyle::State_Selected);
    QCOMPARE(wallpaper.barBox, wallpaperBar);
    wallpaper.paintRow(checkedRow());
    QCOMPARE(wallpaper.barBox, wallpaperBar);
}

void RowDelegateTest::iconIsSqueezedAndMovesTheText()
{
    const QTemporaryDir folder;
    const auto rowWithIcon = [&folder](const QString &name, const QColor &color) {
        QImage icon(300, 41, QImage::Format_RGB32);
        icon.fill(color);
        icon.save(folder.filePath(name));
        auto *item = new QStandardItem("Row");
        // Names icon_n.png whatever file was just saved. The first row finds only that one; the
        // second also has icon_p.png beside it and, being selected, shows that.
        item->setData(folder.filePath("icon_n.png"), Qt::DecorationRole);
        return item;
    };
    const QPoint onIcon(100, 44);
    Probe probe;

    const auto selected = QStyle::State_Selected;
    QCOMPARE(probe.paintRow(rowWithIcon("icon_n.png", Qt::red), selected).pixelColor(onIcon),
             Qt::red);
    // The 300 px wide icon is squeezed to 181 px but keeps its height of 41, centred as (89 - 41)
    // / 2 = 24.
    QCOMPARE(probe.iconBox, QRect(19, 24, 181, 41));
    QCOMPARE(probe.textBox, QRect(224, 10, 315, 63));
    QCOMPARE(probe.paintRow(rowWithIcon("icon_p.png", Qt::blue), selected).pixelColor(onIcon),
             Qt::blue);
}

void RowDelegateTest::missingThumbnailLeavesTheTextClearOfACheckAtTheLeft()
{
    const auto rowWithCheck = [] {
        auto *item = new QStandardItem("Row");
        item->setData(":/pelo_icon/setup_btn_arrow_n.png", // 40 x 40
                      settings::RowDelegate::CheckPictureRole);
        return item;
    };
    Probe<settings::WPItemDelegate> wallpaper;
    wallpaper.paintRow(rowWithCheck());
    QCOMPARE(wallpaper.iconBox, QRect(0, 24, 40, 40));
    // The check ends at x 40, and the text starts clear of it at 94 instead of 30.
    QCOMPARE(wallpaper.textBox, QRect(94, 10, 456, 63));

    const QRect wholeRow(30, 10, 496, 63);
    wallpaper.setCheckIconLayout(settings::RowDelegate::CheckAtRight);
    wallpaper.paintRow(rowWithCheck());
    QCOMPARE(wallpaper.textBox, wholeRow);

    Probe otherList;
    otherList.paintRow(rowWithCheck());
    QCOMPARE(otherList.textBox, wholeRow);
}

TEST_MAIN(RowDelegateTest)
#include "rowdelegatetest.moc"
