#include "pages/device/scannerpage.h"
#include "ui_scannerpage.h"

#include "common/log.h"
#include "common/setting.h"
#include "common/tables.h"
#include "common/unitpaths.h"
#include "platform/mcu.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <unistd.h>
#include <utility>

namespace settings {
namespace {

const Setting<QString> moduleSerial{"Idata_Sn", ""};

constexpr char ScannerDevice[] = "/dev/input/event4";
constexpr int PollMs = 200;
constexpr int PauseMs = 200; // A longer one ends a code.
constexpr int MaximumCodeLength = 255;
constexpr int MaximumNameLength = 128;
constexpr int SerialLength = 16;
// A stuck key repeats for ever. A scanner sends about a dozen events for each character.
constexpr int MaximumEventsPerCharacter = 64;

// By key code. The keys marked "*", and all beyond the space bar, give no character.
constexpr char scanKeyMap[] = "**1234567890-=\b"
                              "\tqwertyuiop{}\n"
                              "*asdfghjkl:\"*"
                              "*\\zxcvbnm,./*"
                              "** ";
static_assert(scanKeyMap[KEY_SPACE] == ' ');

/// Turns input events into characters. Shift counts for the next character only.
class KeyDecoder
{
public:
    /// 0 for an event that gives no character.
    char decode(const input_event &event)
    {
        constexpr int Pressed = 1;
        if (event.type != EV_KEY || event.value != Pressed)
            return 0;
        if (event.code == KEY_LEFTSHIFT)
            m_shift = true;

        const char character = hasRow(scanKeyMap, event.code) ? scanKeyMap[event.code] : 0;
        if (character == 0 || character == '*')
            return 0;
        const bool isLetter = character >= 'a' && character <= 'z';
        return std::exchange(m_shift, false) && isLetter ? character - 'a' + 'A' : character;
    }

private:
    bool m_shift = false;
};

void printName(int device)
{
    char name[MaximumNameLength + 1] = {};
    ::ioctl(device, EVIOCGNAME(MaximumNameLength), name);
    std::printf("name:%s.\n", name);
}

} // namespace

SetupIdataSNCde::SetupIdataSNCde(QWidget *parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::c20_setup_idata_barcode>())
{
    m_ui->setupUi(this);
    init();
}

SetupIdataSNCde::~SetupIdataSNCde() { closeDevice(); }

void SetupIdataSNCde::init()
{
    m_ui->txt_sncode->setText("");
    m_pollTimer = new QTimer(this);
    connect(m_pollTimer, &QTimer::timeout, this, &SetupIdataSNCde::onTimer);
    connect(m_ui->Key_back, &QPushButton::clicked, this, &SetupIdataSNCde::onKey_back);
}

void SetupIdataSNCde::showEvent(QShowEvent *)
{
    m_device = open_input();
    if (m_device != NoDevice)
        m_pollTimer->start(PollMs);
}

void SetupIdataSNCde::hideEvent(QHideEvent *)
{
    closeDevice();
    m_pollTimer->stop();
}

void SetupIdataSNCde::onKey_back() { emit bcakClickSig(); }

void SetupIdataSNCde::onTimer()
{
    if (!QFileInfo(unitPath(ScannerDevice)).exists()) {
        m_pollTimer->stop();
        return;
    }
    LOG_DEBUG << m_device;
    if (m_device != NoDevice && input_ready(m_device, PauseMs))
        readCode();
}

void SetupIdataSNCde::readCode()
{
    char code[MaximumCodeLength + 1] = {};
    const int length = read_input(m_device, code, MaximumCodeLength);
    if (length < 0) {
        std::puts("input dev disconnect, close it.");
        closeDevice();
    } else if (length > 0) {
        std::printf("len = %d data = %s\n", length, code);
        judgeCode(code);
        LOG_DEBUG << moduleSerial.key << moduleSerial.read();
    }
}

void SetupIdataSNCde::judgeCode(const char *code)
{
    const QString text = QString::fromUtf8(code);
    if (!text.startsWith(SCANNER_PREFIX)) {
        m_ui->txt_sncode->setText("Invalid Key: " + text.simplified());
        return;
    }
    m_ui->txt_sncode->setText("SN: " + text.simplified());
    saveIDLSN(code);
    update();
}

// A short code keeps the scanner's closing line feed, and the MCU is told the full length anyway.
void SetupIdataSNCde::saveIDLSN(const char *code)
{
    const QString serial = QString::fromUtf8(code).left(SerialLength);
    moduleSerial.write(serial);
    mcu::McuService::instance()->updateIdataDeviceSN(SerialLength, serial);
}

int SetupIdataSNCde::open_input()
{
    const QByteArray path = QFile::encodeName(unitPath(ScannerDevice));
    const int device = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (device < 0)
        return NoDevice;

    printName(device);
    if (::fcntl(device, F_SETFL, ::fcntl(device, F_GETFL) | O_NONBLOCK) < 0)
        std::printf("fcntl failed!:%s.\n", std::strerror(errno));
    std::printf("open for device:%s.\n", path.constData());
    return device;
}

void SetupIdataSNCde::closeDevice()
{
    if (m_device != NoDevice)
        ::close(std::exchange(m_device, NoDevice));
}

int SetupIdataSNCde::input_ready(int device, int timeoutMs)
{
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(device, &readable);
    timeval timeout{0, timeoutMs * 1000};
    timeval *limit = timeoutMs == -1 ? nullptr : &timeout;
    return ::select(device + 1, &readable, nullptr, nullptr, limit) > 0;
}

int SetupIdataSNCde::read_input(int device, char *buffer, int maximum)
{
    KeyDecoder decoder;
    int count = 0;
    int events = 0; // Since the last character.
    do {
        input_event event{};
        if (::read(device, &event, sizeof event) != ssize_t(sizeof event))
            return -1;
        if (const char character = decoder.decode(event)) {
            buffer[count++] = character;
            events = 0;
        }
    } while (count < maximum && ++events < MaximumEventsPerCharacter
             && input_ready(device, PauseMs));

    buffer[count] = '\0';
    return count;
}

} // namespace settings
