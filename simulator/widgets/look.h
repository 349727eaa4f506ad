#pragma once

#include <QColor>

namespace sim {

namespace color {
constexpr QColor Text{0xFF, 0xFF, 0xFF};
constexpr QColor Secondary{0xA9, 0xB8, 0xC8};
constexpr QColor Disabled{0x5E, 0x6E, 0x80};
constexpr QColor Surface{0x1C, 0x28, 0x36};
constexpr QColor Accent{0x00, 0x94, 0xDE};
constexpr QColor Background{0x0B, 0x14, 0x1E}; ///< Of a page that hides the wallpaper.
constexpr QColor Track{0x33, 0x42, 0x50};      ///< What a knob or a handle runs along.
} // namespace color

/// Shuts out the desktop's resolution, scaling and theme. Call it before the QApplication exists.
void prepareLook();

/// Gives the application the host's style, palette and font.
void applyLook();

} // namespace sim
