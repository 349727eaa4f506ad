#include "simulator/unit/scanner.h"

#include "simulator/unit/rootfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sim {
namespace {

constexpr std::size_t MaximumUnreadBytes = 48 * 1024; // Of the 64 KiB that a FIFO holds.

// The keys of a row have consecutive codes.
constexpr struct {
    int firstCode;
    QStringView characters;
} keyRows[] = {
    {KEY_1, u"1234567890-="},         {KEY_Q, u"qwertyuiop{}\n"}, {KEY_A, u"asdfghjkl:\""},
    {KEY_BACKSLASH, u"\\zxcvbnm,./"}, {KEY_SPACE, u" "},
};

int keyCode(QChar character)
{
    for (const auto &row : keyRows) {
        if (const auto column = row.characters.indexOf(character.toLower()); column >= 0)
            return row.firstCode + int(column);
    }
    return KEY_RESERVED;
}

input_event keyEvent(int code, bool pressed)
{
    input_event event{};
    event.type = EV_KEY;
    event.code = code;
    event.value = pressed;
    return event;
}

// Only the write end is held, or the FIFO would always have a reader.
int openFifo(const QString &device)
{
    const QByteArray path = QFile::encodeName(device);
    QDir().mkpath(QFileInfo(device).path());
    ::unlink(path);
    const int reader = ::mkfifo(path, 0600) == 0 ? ::open(path, O_RDONLY | O_NONBLOCK) : -1;
    const int writer = reader < 0 ? -1 : ::open(path, O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ::close(reader);
    if (writer < 0)
        throw Error(QString("cannot create the scanner's FIFO \"%1\"").arg(device));
    return writer;
}

} // namespace

Scanner::Scanner(const QString &device)
    : m_descriptor(openFifo(device))
{}

Scanner::~Scanner() { ::close(m_descriptor); }

// The room is known before the events are made, so that a long text costs no more than a short one.
QString Scanner::type(const QString &text) const
{
    const std::size_t room = (MaximumUnreadBytes - qMin<std::size_t>(unread(), MaximumUnreadBytes))
                             / sizeof(input_event);

    std::vector<input_event> events;
    for (const QChar character : text + '\n') {
        const int code = keyCode(character);
        if (code == KEY_RESERVED)
            return QString("\"%1\" is on no key").arg(character);
        if (character.isUpper())
            events.push_back(keyEvent(KEY_LEFTSHIFT, true));
        events.insert(events.end(), {keyEvent(code, true), keyEvent(code, false)});
        if (character.isUpper())
            events.push_back(keyEvent(KEY_LEFTSHIFT, false));
        if (events.size() > room)
            return QString("%1 characters do not fit: the scanner has room for %2 more, a capital "
                           "letter taking two")
                .arg(text.size())
                .arg(qMax(0, int(room / 2) - 1));
    }
    if (!isOpen())
        return "no page has the scanner open, so the scan is dropped";
    const std::size_t size = events.size() * sizeof(input_event);
    if (::write(m_descriptor, events.data(), size) != ssize_t(size))
        return "the scanner cannot be written";
    return {};
}

int Scanner::unread() const
{
    int unread = 0;
    ::ioctl(m_descriptor, FIONREAD, &unread);
    return unread;
}

void Scanner::drop() const
{
    const int reader = reopen(O_RDONLY);
    char bytes[4096];
    while (::read(reader, bytes, sizeof bytes) > 0) {
    }
    ::close(reader);
}

// A FIFO cannot be opened for writing, without waiting, while nobody has it open for reading.
bool Scanner::isOpen() const
{
    const int writer = reopen(O_WRONLY);
    ::close(writer);
    return writer >= 0;
}

int Scanner::reopen(int flags) const
{
    const QByteArray fifo = "/proc/self/fd/" + QByteArray::number(m_descriptor);
    return ::open(fifo, flags | O_NONBLOCK | O_CLOEXEC);
}

} // namespace sim
