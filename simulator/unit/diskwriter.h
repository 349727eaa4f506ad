#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace sim {

/// Replaces and removes files on a thread of its own, so that a touch never waits for the disk and
/// a busy page never holds a write back. Only the latest order for a file is carried out. One that
/// fails is tried again within a second, and at the end.
class DiskWriter
{
public:
    enum class Access { Everyone, OwnerOnly };

    /// Writes below the root folder only while it is the one that was there at the start.
    explicit DiskWriter(const QString &root);
    /// Carries out what is still pending, and tries again what has failed.
    ~DiskWriter();

    /// The file is at all times either wholly old or wholly new.
    void replace(const QString &file, const QByteArray &contents, Access access);
    void remove(const QString &file);

    /// The root folder that was there at the start, wherever it is now.
    QString heldRoot() const { return "/proc/self/fd/" + QString::number(m_rootDescriptor); }

private:
    struct Order {
        std::optional<QByteArray> contents; // None removes the file.
        Access access = Access::Everyone;
    };

    void place(const QString &file, const Order &order);
    QMap<QString, Order> waitForOrders(bool retrying, bool &closing);
    void run();
    bool carryOut(const QString &file, const Order &order, bool warn);
    bool rootIsInPlace();

    QString m_root;
    int m_rootDescriptor; // Held open, so that a folder made in its place cannot get its inode.
    bool m_rootLost = false;

    std::mutex m_mutex;
    std::condition_variable m_changed;
    QMap<QString, Order> m_pending;
    bool m_closing = false;
    std::thread m_thread;
};

} // namespace sim
