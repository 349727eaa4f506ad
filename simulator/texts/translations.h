#pragma once

#include <QString>

namespace sim {

/// Language ids run from 0: English, Spanish, French, German, Italian, Portuguese, Dutch, Russian.
constexpr int LanguageCount = 8;

/// The text of a `Text`, a `HostText` or an id from one of the id tables. Empty for an unknown id;
/// an unknown language reads as English.
QString translation(int id, int language);

} // namespace sim
