#pragma once

#include <QString>

namespace settings {

/// "+3", "0" or "-2".
inline QString gainText(qint64 gain) { return (gain > 0 ? "+" : "") + QString::number(gain); }

} // namespace settings
