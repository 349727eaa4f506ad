/*
 * Holds the names of the languages and time zones and hands them out by number. Both lookups go
 * through nameAt(), which answers a number outside its table with an empty text, so callers need
 * no range check of their own. The numbers are plain language and zone ids, not text ids: zone 34
 * is the entry for Dublin and London, while its text id 2234 lies outside the table and gives an
 * empty text.
 */
#include "simulator/texts/names.h"

namespace sim {
namespace {

// By language id, from 0 for English to 7 for Russian, each name in its own language. A new
// language goes at the end, because an entry put in between would shift the ids of those after it.
constexpr const char *LanguageNames[] = {
    "English", "Español", "Français", "Deutsch", "Italiano", "Português", "Nederlands", "Русский",
};

// By zone id. The ids are stored on the unit and the plug-in has its own offset for each, so the
// order is fixed and each name shows the offset that the plug-in applies.
constexpr const char *ZoneNames[] = {
    "(UTC-12:00) Baker Island, Howland Island",
    "(UTC-11:00) Midway Island, Niue",
    "(UTC-11:00) Pago Pago",
    "(UTC-10:00) Honolulu",
    "(UTC-09:00) Anchorage, Juneau",
    "(UTC-08:00) Tijuana, Mexicali",
    "(UTC-08:00) Los Angeles, Seattle, Vancouver",
    "(UTC-07:00) Ciudad Juárez, El Paso",
    "(UTC-07:00) Phoenix, Hermosillo",
    "(UTC-07:00) Calgary, Denver, Salt Lake City",
    "(UTC-06:00) Chicago, Dallas, Winnipeg",
    "(UTC-06:00) Guatemala City, Managua, San José",
    "(UTC-06:00) Regina, Saskatoon",
    "(UTC-06:00) Guadalajara, Mexico City, Monterrey",
    "(UTC-05:00) Miami, New York, Toronto",
    "(UTC-05:00) Indianapolis, Detroit",
    "(UTC-05:00) Bogotá, Lima, Quito",
    "(UTC-04:30) Caracas",
    "(UTC-04:00) Halifax, Moncton",
    "(UTC-04:00) Georgetown, La Paz, San Juan",
    "(UTC-04:00) Bermuda, Goose Bay",
    "(UTC-04:00) Cuiabá, Manaus",
    "(UTC-04:00) Santiago",
    "(UTC-03:30) St. John’s",
    "(UTC-03:00) Brasília, Rio de Janeiro, São Paulo",
    "(UTC-03:00) Buenos Aires, Córdoba",
    "(UTC-03:00) Saint-Pierre, Miquelon",
    "(UTC-03:00) Cayenne, Fortaleza",
    "(UTC-03:00) Montevideo",
    "(UTC-02:00) South Georgia",
    "(UTC-02:00) Fernando de Noronha",
    "(UTC-01:00) Praia, Mindelo",
    "(UTC-01:00) Ponta Delgada",
    "(UTC+00:00) Accra, Dakar",
    "(UTC+00:00) Dublin, Edinburgh, Lisbon, London",
    "(UTC+00:00) Monrovia, Reykjavík",
    "(UTC+00:00) Las Palmas, Funchal",
    "(UTC+01:00) Algiers, Tunis",
    "(UTC+01:00) Amsterdam, Berlin, Rome, Vienna",
    "(UTC+01:00) Belgrade, Budapest, Prague",
    "(UTC+01:00) Brussels, Copenhagen, Madrid, Paris",
    "(UTC+01:00) Sarajevo, Skopje, Warsaw, Zagreb",
    "(UTC+01:00) Kinshasa, Lagos, Luanda",
    "(UTC+02:00) Chișinău, Nicosia",
    "(UTC+02:00) Athens, Bucharest",
    "(UTC+02:00) Harare, Johannesburg, Pretoria",
    "(UTC+02:00) Beirut",
    "(UTC+02:00) Cairo",
    "(UTC+02:00) Tripoli, Windhoek",
    "(UTC+02:00) Helsinki, Kyiv, Riga, Sofia, Tallinn",
    "(UTC+02:00) Jerusalem",
    "(UTC+02:00) Vilnius, Kaliningrad",
    "(UTC+03:00) Istanbul, Minsk",
    "(UTC+04:00) Izhevsk, Samara",
    "(UTC+03:00) Moscow, St. Petersburg",
    "(UTC+03:00) Amman, Baghdad",
    "(UTC+03:00) Kuwait, Riyadh",
    "(UTC+03:00) Addis Ababa, Nairobi",
    "(UTC+03:30) Tehran",
    "(UTC+04:00) Baku",
    "(UTC+04:00) Abu Dhabi, Dubai, Muscat",
    "(UTC+04:00) Tbilisi",
    "(UTC+04:00) Yerevan",
    "(UTC+04:00) Port Louis",
    "(UTC+04:30) Kabul",
    "(UTC+06:00) Omsk",
    "(UTC+05:00) Islamabad, Karachi",
    "(UTC+05:00) Tashkent, Yekaterinburg",
    "(UTC+05:30) Chennai, Kolkata, Mumbai, New Delhi",
    "(UTC+05:30) Colombo",
    "(UTC+05:45) Kathmandu",
    "(UTC+06:00) Dhaka, Thimphu",
    "(UTC+07:00) Krasnoyarsk, Novosibirsk",
    "(UTC+06:00) Bishkek",
    "(UTC+06:30) Yangon",
    "(UTC+07:00) Bangkok, Hanoi, Jakarta",
    "(UTC+08:00) Beijing, Chongqing, Hong Kong",
    "(UTC+08:00) Irkutsk, Ulaanbaatar",
    "(UTC+08:00) Kuala Lumpur, Singapore",
    "(UTC+08:00) Perth",
    "(UTC+09:00) Chita, Yakutsk",
    "(UTC+08:00) Taipei",
    "(UTC+08:00) Manila",
    "(UTC+09:00) Osaka, Sapporo, Tokyo",
    "(UTC+09:00) Seoul",
    "(UTC+10:00) Khabarovsk, Vladivostok",
    "(UTC+09:30) Adelaide",
    "(UTC+09:30) Darwin",
    "(UTC+10:00) Canberra, Melbourne, Sydney",
    "(UTC+10:00) Hobart",
    "(UTC+10:00) Brisbane",
    "(UTC+11:00) Magadan, Sakhalin",
    "(UTC+10:00) Guam, Port Moresby",
    "(UTC+11:00) Honiara, Nouméa",
    "(UTC+12:00) Funafuti, Majuro, Tarawa",
    "(UTC+12:00) Anadyr, Petropavlovsk-Kamchatsky",
    "(UTC+12:00) Auckland, Wellington",
    "(UTC+12:00) Suva",
    "(UTC+13:00) Apia, Nuku’alofa",
};

// Taking the array by reference lets the compiler work out Count from the table itself, so a table
// can grow without a length to update. A plain pointer would lose that length.
template <int Count>
const char *nameAt(const char *const (&names)[Count], int index)
{
    // Both bounds are tested before the array is read. With the eight languages, 7 gives the last
    // name, while -1 and 8 give "". The result is never null and points to a string literal, so it
    // stays valid and must not be freed.
    return index >= 0 && index < Count ? names[index] : "";
}

} // namespace

const char *languageName(int language) { return nameAt(LanguageNames, language); }

// The zone id is the position in the table, which is not sorted by offset throughout: 53 is
// Izhevsk at UTC+04:00 and 54 is Moscow at UTC+03:00. Sorting the table would give kept ids the
// wrong names.
const char *zoneName(int zone) { return nameAt(ZoneNames, zone); }

} // namespace sim
