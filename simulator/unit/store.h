#pragma once

#include "simulator/unit/diskwriter.h"
#include "simulator/unit/inifile.h"

#include <QHash>
#include <QSet>

namespace sim {

/// The ini files below a root folder, named by their paths on the unit. Each is read once. One that
/// cannot be read is not written over: its values last only as long as the store.
class Store
{
public:
    static constexpr const char *DefaultFile = "/media/flash/nvm/factory/user.ini";
    /// Holds the Wi-Fi password, so only its owner may read it.
    static constexpr const char *SecretFile = "/media/flash/nvm/never/keeped.ini";

    explicit Store(const QString &root);

    template <typename T>
    T read(const QString &key, const T &fallback, const QString &file = DefaultFile)
    {
        return contents(file).value(key, fallback);
    }
    void write(const QString &key, const QVariant &value, const QString &file = DefaultFile);
    /// Empties a file, or every file in a folder.
    void clear(const QString &path);

private:
    IniFile &contents(const QString &file);
    IniFile load(const QString &file);
    QStringList filesAt(const QString &path) const;

    QString m_root;
    QHash<QString, IniFile> m_files;
    QSet<QString> m_unreadable;
    DiskWriter m_disk;
};

} // namespace sim
