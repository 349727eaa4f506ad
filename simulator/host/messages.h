#pragma once

namespace sim {

/// Sends Qt's messages to standard error. Unless `verbose` is set, only those get through that tell
/// of something wrong.
void installMessageHandler(bool verbose);

} // namespace sim
