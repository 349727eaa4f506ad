/*
 * Checks the lookup that turns a text id and a language into a string, together with the tables
 * that refer to texts by id. An empty string is how the lookup reports an unknown id, so most
 * checks come down to which ids give one. The tests share no state and can run in any order.
 */
#include "simulator/texts/translations.h"
#include "platform/translator.h"
#include "simulator/texts/hosttexts.h"

#include <QtTest>

using sim::translation;

namespace {

constexpr int English = 0;
constexpr int Russian = 7;
// Zone names form the last block of ids, one per zone, so this is the first id after them and must
// have no text.
constexpr int PastLastId = sim::FirstZoneNameId + int(std::size(cm::LuTimeZoneOrder));

QVector<int> idsInTables()
{
    QVector<int> ids;
    for (int id : cm::timeSyncTypeName)
        ids << id;
    for (int id : cm::powerOffDelayName)
        ids << id;
    for (int id : cm::lpfName)
        ids << id;
    for (const cm::LanguageRow &row : cm::LulangOrder)
        ids << row.textId;
    for (const cm::TimeZoneRow &row : cm::LuTimeZoneOrder)
        ids << row.textId;
    return ids;
}

} // namespace

/// That every `Text` and `HostText` has a row of eight is checked by the compiler.
class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void noTextIsBlankInSomeLanguage();
    void everyTableEntryHasAText();
    void rowsAreInTheOrderOfTheirIds();
    void unknownIdIsEmpty();
    void unknownLanguageReadsAsEnglish();
};

void TranslationsTest::noTextIsBlankInSomeLanguage()
{
    for (int id = 0; id < PastLastId; ++id) {
        // There are gaps between the blocks of ids, and an id in a gap has to be blank in every
        // language alike. Only the text compared below is trimmed, so an English text made of
        // spaces alone also fails, at language 0.
        const bool unknown = translation(id, English).isEmpty();
        for (int language = 0; language < sim::LanguageCount; ++language) {
            QVERIFY2(translation(id, language).trimmed().isEmpty() == unknown,
                     qPrintable(QString("id %1, language %2").arg(id).arg(language)));
        }
    }
}

void TranslationsTest::everyTableEntryHasAText()
{
    for (int id : idsInTables())
        QVERIFY2(!translation(id, English).isEmpty(), qPrintable(QString("id %1").arg(id)));
}

void TranslationsTest::rowsAreInTheOrderOfTheirIds()
{
    for (int row = 0; row < sim::LanguageCount; ++row)
        QCOMPARE(cm::LulangOrder[row].languageId, row);
    for (int row = 0; row < int(std::size(cm::LuTimeZoneOrder)); ++row)
        QCOMPARE(cm::LuTimeZoneOrder[row].zoneId, row);

    // Matching indexes would not reveal names shifted against their rows, so one language and one
    // zone are also checked by their text.
    QCOMPARE(translation(cm::LulangOrder[Russian].textId, English), "Русский");
    QCOMPARE(translation(cm::LuTimeZoneOrder[88].textId, Russian),
             "(UTC+10:00) Canberra, Melbourne, Sydney");
}

void TranslationsTest::unknownIdIsEmpty()
{
    // Besides the extremes of int, these are ids just outside the blocks, where an off-by-one in a
    // range check would return a neighbour's text.
    for (int id : {INT_MIN, -1, 0, sim::FirstHostTextId - 1, sim::FirstLanguageNameId - 1,
                   sim::FirstLanguageNameId + sim::LanguageCount, PastLastId, INT_MAX})
        QCOMPARE(translation(id, English), QString());
}

void TranslationsTest::unknownLanguageReadsAsEnglish()
{
    // Proves that the language matters for this id; otherwise a lookup that ignored it would pass
    // the loop below.
    QCOMPARE(translation(int(Text::Settings), Russian), "Настройки");
    for (int language : {-1, sim::LanguageCount})
        QCOMPARE(translation(int(Text::Settings), language), "Settings");
}

QTEST_APPLESS_MAIN(TranslationsTest)
#include "translationstest.moc"
