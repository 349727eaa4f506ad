#pragma once

#include "simulator/texts/hosttexts.h"

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace sim {

class StatusBar;

/// The unit's touch screen as a desktop window. From the back: the wallpaper, then the application
/// or one of the host's own screens, then the status bar.
class Screen : public QWidget
{
    Q_OBJECT

public:
    Screen();

    /// Takes up the stored wallpaper, background brightness and clock format.
    void loadSettings();
    /// Puts a widget between the wallpaper and the status bar.
    void place(QWidget *widget);

    // Each takes away what the others have shown. The application shows and hides itself.
    void showApplication();
    void showHome();
    void showCard(HostText name);

signals:
    void backPressed();
    void settingsPressed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setWallpaper(int wallpaper);
    void setBrightness(int level);
    void showView(QWidget *view, int titleId);
    void retranslate();

    QWidget *m_home = nullptr;
    QLabel *m_homeCaption = nullptr;
    QLabel *m_card = nullptr;
    StatusBar *m_statusBar = nullptr;
    int m_titleId = 0;

    QPixmap m_wallpaper;
    QString m_wallpaperFile;
    int m_brightness = 0;
};

} // namespace sim
