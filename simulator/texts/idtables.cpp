/*
 * Defines the tables that turn choices in the settings into text ids: time sources, power-off
 * delays, filters, languages and time zones. Ids come from the plug-in's Text, from HostText, or
 * from a language or zone number added to the first id of its kind.
 */
#include "platform/translator.h"
#include "simulator/texts/hosttexts.h"

using sim::HostText;

namespace cm {
namespace {

// The two overloads let one table mix both enums, as the tables that begin with Text::Off do.
constexpr int id(Text text) { return static_cast<int>(text); }
constexpr int id(HostText text) { return static_cast<int>(text); }

// Language 7 gets text id 2107. Numbers must stay below 100, since zone names begin at 2200.
constexpr LanguageRow language(int number) { return {number, sim::FirstLanguageNameId + number}; }
constexpr TimeZoneRow zone(int number) { return {number, sim::FirstZoneNameId + number}; }

} // namespace

const int timeSyncTypeName[] = {
    id(Text::Off),
    id(HostText::SyncGps),
    id(HostText::SyncPhone),
    id(HostText::SyncRds),
};

const int powerOffDelayName[] = {
    id(Text::Off),
    id(HostText::Delay10),
    id(HostText::Delay30),
    id(HostText::Delay60),
};

// These are ids, not hertz: Filter50 is 2012 and Filter200 is 2019, counted on from AudioScreen at
// 2000.
const int lpfName[] = {
    id(HostText::Filter50),  id(HostText::Filter60),  id(HostText::Filter80),
    id(HostText::Filter100), id(HostText::Filter120), id(HostText::Filter150),
    id(HostText::Filter180), id(HostText::Filter200),
};

// The numbers 0 to 7 are the ones that languageName() has names for.
const LanguageRow LulangOrder[] = {
    language(0), language(1), language(2), language(3),
    language(4), language(5), language(6), language(7),
};

// Zones 0 to 98, with text ids 2200 to 2298, match the 99 names that zoneName() can give. A new
// zone needs a row here and a name there.
const TimeZoneRow LuTimeZoneOrder[] = {
    zone(0),  zone(1),  zone(2),  zone(3),  zone(4),  zone(5),  zone(6),  zone(7),  zone(8),
    zone(9),  zone(10), zone(11), zone(12), zone(13), zone(14), zone(15), zone(16), zone(17),
    zone(18), zone(19), zone(20), zone(21), zone(22), zone(23), zone(24), zone(25), zone(26),
    zone(27), zone(28), zone(29), zone(30), zone(31), zone(32), zone(33), zone(34), zone(35),
    zone(36), zone(37), zone(38), zone(39), zone(40), zone(41), zone(42), zone(43), zone(44),
    zone(45), zone(46), zone(47), zone(48), zone(49), zone(50), zone(51), zone(52), zone(53),
    zone(54), zone(55), zone(56), zone(57), zone(58), zone(59), zone(60), zone(61), zone(62),
    zone(63), zone(64), zone(65), zone(66), zone(67), zone(68), zone(69), zone(70), zone(71),
    zone(72), zone(73), zone(74), zone(75), zone(76), zone(77), zone(78), zone(79), zone(80),
    zone(81), zone(82), zone(83), zone(84), zone(85), zone(86), zone(87), zone(88), zone(89),
    zone(90), zone(91), zone(92), zone(93), zone(94), zone(95), zone(96), zone(97), zone(98),
};

} // namespace cm
