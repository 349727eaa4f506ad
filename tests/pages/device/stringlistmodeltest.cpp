/*
 * Checks a list model that is filled with text ids or plain strings: what its roles return, what a
 * new filling resets and when a row's ComPlxItemInfo is freed. The tests call the setters directly
 * and read the result back through data() and flags(), as a view would.
 */
#include "pages/device/stringlistmodel.h"
#include "platform/translator.h"
#include "tests/support/main.h"
#include "tests/support/testunit.h"

using namespace settings;

class StringListModelTest : public QObject
{
    Q_OBJECT

private slots:
    void textIdsAreTranslatedWhenRead();
    void fillingForgetsAllButTheProperties();
    void complexItemIsServedByRole();
    void replacedComplexItemIsFreed();
};

void StringListModelTest::textIdsAreTranslatedWhenRead()
{
    TestUnit unit;
    StringListMode model(nullptr);
    model.initStringId({unsigned(Text::NoBox)});
    // Rows -1 and 1 don't exist: the calls for them must be ignored and must not add a row.
    for (const int row : {-1, 0, 1})
        model.setAppendString(row, QString(" %1").arg(row));

    // The language changes after the model is filled, so "Keiner" shows that the id is looked up
    // on reading.
    Translator::setLanguage(3);
    QCOMPARE(model.index(0, 0).data(), "Keiner 0");
    QVERIFY(!model.index(1, 0).data().isValid());
    QCOMPARE(model.getString(0), "");
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

void StringListModelTest::fillingForgetsAllButTheProperties()
{
    StringListMode model(nullptr);
    const auto marks = [&model] {
        const QModelIndex row = model.index(0, 0);
        return QVariantList{row.data(Qt::CheckStateRole), row.data(ItemTextColorRole),
                            row.data(ItemIconPathRole), row.data(ItemEnableRole),
                            row.flags().testFlag(Qt::ItemIsEnabled)};
    };
    model.initStringId({1, 2});
    model.setCurrentIndex(0);
    model.setTextColor(0, 7);
    model.initIconPath({"icon"});
    model.setItemIsComplx(0, new ComPlxItemInfo);
    model.setCannotCheckAble(0, true);
    model.setPropertyList("name", {1, 2});
    // The 2 is Qt::Checked, set through the current index. After the refill below, -1 stands for a
    // colour or icon that isn't set.
    QCOMPARE(marks(), QVariantList({2, 7, "icon", false, false}));

    model.initListString({"only"});
    QCOMPARE(marks(), QVariantList({0, -1, -1, true, true}));
    QCOMPARE(model.getListCount(), 1);
    QCOMPARE(model.getPropertyList("name"), QVariantList({1, 2}));
}

void StringListModelTest::complexItemIsServedByRole()
{
    StringListMode model(nullptr);
    model.initListString({"complex", "plain"});
    model.setItemIsComplx(0, new ComPlxItemInfo{"", 5, 6, 0, ""});
    for (const int row : {0, 1}) {
        model.setButtonIconPath(row, "icon");
        model.updateButtonState(row, false, true);
        model.updateCurrentValue(row, "value", false);
        model.updateCurrentSlideValue(row, 7, true);
        model.updateCurrentCPState(row, 8);
    }
    const auto served = [&model](int row) {
        QVariantList values{model.index(row, 0).data(Qt::StatusTipRole)};
        // The status tip comes first, then roles 356 to 363, nine values a row. The plain row gets
        // the same updates but has nowhere to keep them.
        for (int role = 356; role <= 363; ++role)
            values.append(model.index(row, 0).data(role));
        return values;
    };

    QCOMPARE(served(0), QVariantList({"value", 5, false, true, "icon", true, 7, 6, 8}));
    QCOMPARE(served(1), QVariantList({{}, 0, {}, {}, {}, true, {}, {}, {}}));
    QVERIFY(model.index(0, 0).flags().testFlag(Qt::ItemNeverHasChildren));
    QVERIFY(!model.index(1, 0).flags().testFlag(Qt::ItemNeverHasChildren));
}

void StringListModelTest::replacedComplexItemIsFreed()
{
    const QString text = QString::number(42); // Shared with the item for as long as that lives.
    auto *item = new ComPlxItemInfo;
    item->setValue(text, true);
    StringListMode model(nullptr);

    model.setItemIsComplx(0, item);
    model.setItemIsComplx(0, item);
    // isDetached() is false while another string shares the data, so the item must have survived
    // being set a second time.
    QVERIFY(!text.isDetached());
    model.setItemIsComplx(0, new ComPlxItemInfo);
    QVERIFY(text.isDetached());
}

TEST_MAIN(StringListModelTest)
#include "stringlistmodeltest.moc"
