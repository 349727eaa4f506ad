/*
 * Takes the unit back to its factory state, one service after the other: Bluetooth, DAB, the
 * stored files, the guide lines, loudness and then the MCU. The calls run straight through, and no
 * result is looked at between them.
 */
#include "plugin/factoryreset.h"

#include "common/unitpaths.h"
#include "platform/audio.h"
#include "platform/bluetooth.h"
#include "platform/camera.h"
#include "platform/dab.h"
#include "platform/mcu.h"
#include "platform/settingsstore.h"

#include <QFile>
#include <QPoint>

const qint32 RevLineInit_[8] = {307, 360, 122, 540, 716, 360, 901, 540};

namespace settings {
namespace {

constexpr int GuidePointCount = 4;
constexpr int OverlayPointCount = 6; // The overlay takes these, but reads only the guide points.

} // namespace

GeneralFunctionHandler::GeneralFunctionHandler(QObject *parent)
    : QObject(parent)
    , m_store(new mem::SettingsExe(this))
{}

void GeneralFunctionHandler::onFactoryReset()
{
    bt::BtService::instance()->btDisconnect();
    bt::BtService::instance()->removeAllBondDevice();
    dab::Dablib::instance()->dab_clear_program();
    dab::Dablib::instance()->dab_reset();
    eraseFiles();
    resetCameraLine();
    kmaudio::AudioService::instance()->setCustomLoudness(false, false);
    // Comes last because the unit restarts soon after it, which could cut off a step placed behind
    // it.
    mcu::McuService::instance()->factoryReset();
}

void GeneralFunctionHandler::eraseFiles()
{
    m_store->clear(FactorySettingsFolder);
    m_store->clear("/media/flash/nvm/never/sxm.ini");
    m_store->clear("/media/flash/nvm/never/siriusxm.ini");
    QFile::remove(unitPath(CustomWallpaperFolder) + "custom0.png");
    QFile::remove(unitPath(CarPlayDeviceFile));
}

void GeneralFunctionHandler::resetCameraLine()
{
    QPoint points[OverlayPointCount];
    // Pairs up x and y: i = 1 takes entries 2 and 3, which gives (122, 540). The last two points
    // stay at (0, 0), as QPoint() makes them.
    for (int i = 0; i < GuidePointCount; ++i)
        points[i] = QPoint(RevLineInit_[2 * i], RevLineInit_[2 * i + 1]);
    if (auto *overlay = cm::ReverserVideoInService::getInstance())
        overlay->updateLineHandle(points);
}

} // namespace settings
