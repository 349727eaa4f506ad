#pragma once

class QPoint;

namespace videoinput {

/// Shows a camera's picture beneath the widgets, wherever they clear their pixels.
class VideoInputPlayer
{
public:
    enum VideoChannel { RearCamera = 0 };

    virtual ~VideoInputPlayer() = default;

    virtual void start() = 0;
    virtual void stop() = 0;
};

/// Makes players.
class VideoInputService
{
public:
    static VideoInputService *instance();

    /// The caller owns the player.
    VideoInputPlayer *newPlayer(VideoInputPlayer::VideoChannel channel);
};

} // namespace videoinput

namespace videoin {

/// The system-on-chip's video decoder.
class SPVideoIn
{
public:
    static SPVideoIn *GetInstance();
    virtual ~SPVideoIn() = default;

    virtual void setRearMirror(bool mirrored);
    /// Mirrors the picture that a player shows.
    virtual void setViewReverse(bool mirrored, int channel);
};

} // namespace videoin

namespace cm {

/// The host's default guide points, in the order of ReverserVideoInService::readPos().
extern const int RevLineInit[8];

/// The overlay that is drawn on the rear camera's picture while reversing. It keeps the four guide
/// points: left top, left bottom, right top, right bottom.
class ReverserVideoInService
{
public:
    /// Null where the service is not running.
    static ReverserVideoInService *getInstance();

    /// Fills eight ints with x and y of each point and returns 0, if there are stored points.
    int readPos(int *coordinates);
    /// Takes an array of six points and stores the first four.
    void updateLineHandle(QPoint *points);
    void updateWarning();
    void draw_no_signal(bool redraw);
};

} // namespace cm
