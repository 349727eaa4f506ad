/*
 * Covers the camera player, the mirroring of its picture and the guide lines for reversing. A
 * player shows nothing itself: start and stop emit cameraPlayingChanged, on which the video layer
 * shows or hides its picture. The guide points are kept with the unit, one entry for each
 * coordinate, and are read back from there.
 */
#include "platform/camera.h"

#include "simulator/services/service.h"

#include <QPoint>

using sim::state;
using sim::unit;

namespace videoinput {
namespace {

class Player : public VideoInputPlayer
{
public:
    // The unit's state counts the players in existence, so one that its owner has not deleted
    // still shows in the count.
    Player() { ++state().cameraPlayers; }
    ~Player() override { --state().cameraPlayers; }

    void start() override { play("VideoInputPlayer::start()", true); }
    void stop() override { play("VideoInputPlayer::stop()", false); }

private:
    static void play(const QString &call, bool playing)
    {
        unit().record(call);
        emit unit().cameraPlayingChanged(playing);
    }
};

} // namespace

VideoInputService *VideoInputService::instance() { return sim::single<VideoInputService>(); }

VideoInputPlayer *VideoInputService::newPlayer(VideoInputPlayer::VideoChannel channel)
{
    RECORD_CALL(channel);
    return new Player;
}

} // namespace videoinput

namespace videoin {

SPVideoIn *SPVideoIn::GetInstance() { return sim::single<SPVideoIn>(); }

void SPVideoIn::setRearMirror(bool mirrored) { RECORD_CALL(mirrored); }

void SPVideoIn::setViewReverse(bool mirrored, int channel)
{
    RECORD_CALL(mirrored, channel);
    // The video layer reads this when playing starts, so it has to be set before start() to affect
    // that picture.
    state().cameraMirrored = mirrored;
}

} // namespace videoin

namespace cm {
namespace {

constexpr int PointCount = 4;

// Point 0 has the keys guidePoint0X and guidePoint0Y.
QString coordinateKey(int point, char axis) { return QString("guidePoint%1").arg(point) + axis; }

} // namespace

const int RevLineInit[8] = {307, 360, 122, 540, 716, 360, 901, 540};

ReverserVideoInService *ReverserVideoInService::getInstance()
{
    // Callers get null on a unit without reverse video.
    return state().hasReverseVideo ? sim::single<ReverserVideoInService>() : nullptr;
}

int ReverserVideoInService::readPos(int *coordinates)
{
    // The first X speaks for all eight entries, as updateLineHandle writes them together. It is
    // read as text to tell a kept 0 from nothing kept. On -1 the caller's array is untouched.
    if (unit().kept(coordinateKey(0, 'X'), QString()).isEmpty())
        return -1;

    // Fills the array as x, y pairs in point order, so it must have room for eight numbers.
    for (int point = 0; point < PointCount; ++point) {
        *coordinates++ = unit().kept(coordinateKey(point, 'X'), 0);
        *coordinates++ = unit().kept(coordinateKey(point, 'Y'), 0);
    }
    return 0;
}

void ReverserVideoInService::updateLineHandle(QPoint *points)
{
    RECORD_CALL(points[0], points[1], points[2], points[3]);
    for (int point = 0; point < PointCount; ++point) {
        unit().keep(coordinateKey(point, 'X'), points[point].x());
        unit().keep(coordinateKey(point, 'Y'), points[point].y());
    }
}

void ReverserVideoInService::updateWarning() { RECORD_CALL(); }
void ReverserVideoInService::draw_no_signal(bool redraw) { RECORD_CALL(redraw); }

} // namespace cm
