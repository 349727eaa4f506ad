#include "simulator/widgets/look.h"

#include "simulator/widgets/hoststyle.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

namespace sim {
namespace {

constexpr char FontFamily[] = "Roboto";
constexpr int FontSize = 22;

QPalette hostPalette()
{
    QPalette palette(color::Surface, color::Background);
    for (const auto role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text, QPalette::HighlightedText})
        palette.setColor(role, color::Text);
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Highlight, color::Accent);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, color::Disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, color::Disabled);
    // A text view is disabled to keep fingers off it, and is still there to be read.
    palette.setColor(QPalette::Disabled, QPalette::Text, color::Secondary);
    return palette;
}

/// A label that fills its background stays see-through, unless it names a colour itself.
QPalette labelPalette()
{
    QPalette palette = hostPalette();
    palette.setColor(QPalette::Window, Qt::transparent);
    return palette;
}

} // namespace

void prepareLook()
{
    for (const char *variable :
         {"QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_QPA_PLATFORMTHEME",
          "QT_STYLE_OVERRIDE"})
        qunsetenv(variable);
    qputenv("QT_FONT_DPI", "72"); // A point is a pixel, as the forms assume.
    QApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
    QApplication::setDesktopSettingsAware(false);
}

void applyLook()
{
    QApplication::setStyle(new HostStyle);
    QApplication::setPalette(hostPalette());
    QApplication::setPalette(labelPalette(), "QLabel");
    QApplication::setFont(QFont(FontFamily, FontSize));
    QFont::insertSubstitution("Ubuntu", FontFamily); // Some forms name it.
}

} // namespace sim
