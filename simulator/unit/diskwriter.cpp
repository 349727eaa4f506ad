#include "simulator/unit/diskwriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace sim {
namespace {

/// Lets a touch paint its frame first, and gathers its several writes into one.
constexpr std::chrono::milliseconds WriteDelay(10);
/// How soon a failed order is tried again: the disk may have room by then, or the root be back.
constexpr std::chrono::seconds RetryDelay(1);

bool writeAndSync(const QByteArray &file, const QByteArray &contents, mode_t mode)
{
    ::unlink(file); // A leftover would keep its own mode.
    const int descriptor = ::open(file, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0)
        return false;
    const bool written = ::write(descriptor, contents, contents.size()) == contents.size()
                         && ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && written;
}

// A rename or a removal is only safe from a power cut once its folder is synced.
bool syncFolder(const QString &folder)
{
    const int descriptor = ::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = ::fsync(descriptor) == 0;
    return ::close(descriptor) == 0 && synced;
}

bool replaceFile(const QString &file, const QByteArray &contents, mode_t mode)
{
    const QString folder = QFileInfo(file).path();
    const QByteArray target = QFile::encodeName(file);
    const QByteArray draft = target + ".new";
    const bool replaced = QDir().mkpath(folder) && writeAndSync(draft, contents, mode)
                          && std::rename(draft, target) == 0;
    if (!replaced)
        ::unlink(draft); // A full disk may have taken only part of it.
    return replaced && syncFolder(folder);
}

bool removeFile(const QString &file)
{
    if (::unlink(QFile::encodeName(file)) != 0)
        return errno == ENOENT;
    return syncFolder(QFileInfo(file).path());
}

} // namespace

DiskWriter::DiskWriter(const QString &root)
    : m_root(root)
    , m_rootDescriptor(::open(QFile::encodeName(root), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    , m_thread(&DiskWriter::run, this)
{}

DiskWriter::~DiskWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_changed.notify_one();
    m_thread.join();
    ::close(m_rootDescriptor);
}

void DiskWriter::replace(const QString &file, const QByteArray &contents, Access access)
{
    place(file, {contents, access});
}

void DiskWriter::remove(const QString &file) { place(file, {}); }

void DiskWriter::place(const QString &file, const Order &order)
{
    const std::lock_guard lock(m_mutex);
    m_pending[file] = order;
    m_changed.notify_one();
}

// Once some have failed, waits no longer than it takes to try them again.
QMap<QString, DiskWriter::Order> DiskWriter::waitForOrders(bool retrying, bool &closing)
{
    std::unique_lock lock(m_mutex);
    const auto hasOrders = [this] { return m_closing || !m_pending.isEmpty(); };
    if (retrying)
        m_changed.wait_for(lock, RetryDelay, hasOrders);
    else
        m_changed.wait(lock, hasOrders);
    m_changed.wait_for(lock, WriteDelay, [this] { return m_closing; });
    closing = m_closing;
    return std::exchange(m_pending, {});
}

// A failed order warns when it first fails, and again if it still fails at the end.
void DiskWriter::run()
{
    QMap<QString, Order> failed;
    for (bool closing = false; !closing;) {
        QMap<QString, Order> orders = failed;
        orders.insert(waitForOrders(!failed.isEmpty(), closing)); // The newer order for a file.
        for (auto order = orders.cbegin(); order != orders.cend(); ++order) {
            if (carryOut(order.key(), *order, closing || !failed.contains(order.key())))
                failed.remove(order.key());
            else
                failed.insert(order.key(), *order);
        }
    }
}

bool DiskWriter::carryOut(const QString &file, const Order &order, bool warn)
{
    if (!rootIsInPlace())
        return false;
    const mode_t mode = order.access == Access::OwnerOnly ? 0600 : 0644;
    const bool done = order.contents ? replaceFile(file, *order.contents, mode) : removeFile(file);
    if (!done && warn)
        qWarning("cannot write \"%s\"", qPrintable(file));
    return done;
}

// Another simulator may have taken the path since, so a lost root is not made anew. It is met as
// a full disk is, with one warning, until the same folder is back.
bool DiskWriter::rootIsInPlace()
{
    struct stat held = {};
    struct stat named = {};
    const bool inPlace = ::fstat(m_rootDescriptor, &held) == 0
                         && ::stat(QFile::encodeName(m_root), &named) == 0
                         && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    if (!inPlace && !m_rootLost)
        qWarning("the root folder \"%s\" has been deleted or moved away, so nothing is saved until "
                 "it is back",
                 qPrintable(m_root));
    m_rootLost = !inPlace;
    return inPlace;
}

} // namespace sim
