/*
 * Paints the wallpaper and stacks the home view, the card, the application's widget and the status
 * bar on it. showView hides the screen's own views, shows the one it is given and sets the title
 * through retranslate. Wallpaper and brightness are read from the store by loadSettings and then
 * follow the store's signals. The back and settings keys change nothing here: they leave as
 * signals for whoever is connected.
 */
#include "simulator/host/screen.h"

#include "platform/settingsstore.h"
#include "platform/translator.h"
#include "simulator/host/picturekey.h"
#include "simulator/host/statusbar.h"
#include "simulator/host/videolayer.h"
#include "simulator/unit/unit.h"
#include "simulator/widgets/look.h"
#include "simulator/widgets/painting.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace sim {
namespace {

constexpr QSize ScreenSize(1024, 600);
constexpr int DefaultWallpaper = 1;
constexpr int WallpaperCount = 6;
constexpr int FullBrightness = 10;
constexpr int ShadePerLevel = 20; // Of 255.

QString wallpaperFile(int wallpaper)
{
    // Valid numbers run from 0 to 5, and 0 has a file of its own. The others are one behind their
    // file names: 1 gives the file ending in _2.png and 5 the one in _6.png. Both -1 and 6 fall
    // back to 1.
    if (wallpaper < 0 || wallpaper >= WallpaperCount)
        wallpaper = DefaultWallpaper;
    return wallpaper == 0 ? ":/pelo_icon/wallpaper_brisel_1.png"
                          : QString(":/pelo_icon/wallpaper_tovala_%1.png").arg(wallpaper + 1);
}

// Stands for one of the host's own screens, by its name.
class Card : public QLabel
{
public:
    explicit Card(QWidget *screen)
        : QLabel(screen)
    {
        setObjectName("host_card");
        setGeometry(212, 200, 600, 220);
        setFont(QFont(font().family(), 32));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        fillRounded(painter, rect(), 14, color::Surface);
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

Screen::Screen()
{
    setWindowTitle("Head unit simulator");
    setFixedSize(ScreenSize);
    setAttribute(Qt::WA_TranslucentBackground); // Lets the video layer tell cleared pixels.

    m_home = new QWidget(this);
    m_home->setGeometry(rect());
    connect(newPictureKey("settings", {442, 210, 140, 140}, m_home), &QPushButton::clicked, this,
            &Screen::settingsPressed);
    m_homeCaption = new QLabel(m_home);
    m_homeCaption->setGeometry(362, 360, 300, 40);
    m_homeCaption->setAlignment(Qt::AlignCenter);

    // Later children lie on top of earlier ones, so this order puts the status bar over the
    // screen's own views and the video layer over the status bar.
    m_card = new Card(this);
    m_statusBar = new StatusBar(this);
    connect(m_statusBar, &StatusBar::backPressed, this, &Screen::backPressed);
    new VideoLayer(this);

    const auto *settings = mem::SettingsUtil::instance();
    connect(settings, &mem::SettingsUtil::BackgroundImage, this, &Screen::setWallpaper);
    connect(settings, &mem::SettingsUtil::BackgroundBrightness, this, &Screen::setBrightness);
    // The event is posted, not handled here, so changeEvent fetches the new texts only after the
    // code that changed the language has returned to the event loop.
    connect(&unit(), &Unit::languageChanged, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(QEvent::LanguageChange)); });

    loadSettings();
    showHome();
}

void Screen::loadSettings()
{
    setWallpaper(unit().store().read("wallpaper_id", DefaultWallpaper));
    setBrightness(unit().store().read("Background_Brightness", FullBrightness));
    m_statusBar->showTime();
}

void Screen::place(QWidget *widget)
{
    widget->setParent(this);
    // stackUnder works only among siblings, so the parent has to be set first. Without this step
    // the new child would cover the status bar.
    widget->stackUnder(m_statusBar);
}

void Screen::showApplication() { showView(nullptr, int(Text::Settings)); }
void Screen::showHome() { showView(m_home, int(HostText::Home)); }
void Screen::showCard(HostText name) { showView(m_card, int(name)); }

void Screen::showView(QWidget *view, int titleId)
{
    m_home->hide();
    m_card->hide();
    if (view)
        view->show();
    // Kept as an id and not as text, so that a change of language can translate the title anew.
    m_titleId = titleId;
    retranslate();
}

void Screen::retranslate()
{
    const QString title = Translator::translate(m_titleId);
    m_statusBar->setTitle(title);
    m_card->setText(title);
    m_homeCaption->setText(translate(Text::Settings));
}

void Screen::setWallpaper(int wallpaper)
{
    const QString file = wallpaperFile(wallpaper);
    // Compares files, not numbers: 1 and 9 lead to the same picture, which is then not read again.
    if (file == m_wallpaperFile)
        return;
    m_wallpaperFile = file;
    m_wallpaper = QPixmap::fromImage(QImage(file)); // QPixmap(file) would stay in Qt's cache.
    update();
}

void Screen::setBrightness(int level)
{
    m_brightness = qBound(0, level, FullBrightness);
    update();
}

void Screen::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_wallpaper);
    // Level 10 leaves the wallpaper as it is. Level 7 lays black with an alpha of 20 * 3 = 60 over
    // it, and level 0 one of 200, so it still shows through.
    if (m_brightness < FullBrightness)
        painter.fillRect(rect(), QColor(0, 0, 0, ShadePerLevel * (FullBrightness - m_brightness)));
}

void Screen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        emit backPressed();
}

void Screen::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

} // namespace sim
