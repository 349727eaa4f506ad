#pragma once

// The names that read alike in all languages, in UTF-8. Both are empty for an unknown id.

namespace sim {

/// In its own tongue, so that a driver can find it from any other language.
const char *languageName(int language);

/// The zone's offset and some of its cities.
const char *zoneName(int zone);

} // namespace sim
