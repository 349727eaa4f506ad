#include "simulator/unit/store.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace sim {
namespace {

// A file behind a folder that cannot be entered may well be there.
bool isMissing(const QString &path)
{
    return ::access(QFile::encodeName(path), F_OK) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::optional<QByteArray> readRegularFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return file.error() == QFile::NoError ? std::optional(bytes) : std::nullopt;
}

} // namespace

Store::Store(const QString &root)
    : m_root(root)
    , m_disk(root)
{}

void Store::write(const QString &key, const QVariant &value, const QString &file)
{
    IniFile &ini = contents(file);
    ini.setValue(key, value);
    if (m_unreadable.contains(file))
        return;
    m_disk.replace(m_root + file, ini.toBytes(),
                   file == SecretFile ? DiskWriter::Access::OwnerOnly
                                      : DiskWriter::Access::Everyone);
}

void Store::clear(const QString &path)
{
    for (const QString &file : filesAt(QDir::cleanPath(path))) {
        m_files[file] = {}; // Remembered as empty, as the disk may not have caught up.
        m_unreadable.remove(file);
        m_disk.remove(m_root + file);
    }
}

IniFile &Store::contents(const QString &file)
{
    if (!m_files.contains(file))
        m_files[file] = load(file);
    return m_files[file];
}

// No warning quotes a line, as it may hold the password. The file is read where the root is now,
// as the folder at its path may be another.
IniFile Store::load(const QString &file)
{
    const QString path = m_root + file;
    const QString whereItIs = m_disk.heldRoot() + file;
    if (isMissing(whereItIs))
        return {};

    const auto bytes = readRegularFile(whereItIs);
    if (!bytes) {
        qWarning("cannot read \"%s\", so its settings will not be saved", qPrintable(path));
        m_unreadable.insert(file);
        return {};
    }
    IniFile ini = IniFile::parse(*bytes);
    if (ini.hadGarbledLines())
        qWarning("skipping what is garbled in \"%s\"", qPrintable(path));
    return ini;
}

// Those on the disk where the root is now, and those that are still on their way there.
QStringList Store::filesAt(const QString &path) const
{
    const QString root = m_disk.heldRoot();
    QStringList files;
    if (QFileInfo(root + path).isFile())
        files.append(path);

    QDirIterator onDisk(root + path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (onDisk.hasNext())
        files.append(onDisk.next().mid(root.size()));

    for (auto file = m_files.keyBegin(); file != m_files.keyEnd(); ++file) {
        if (*file == path || file->startsWith(path + '/'))
            files.append(*file);
    }
    return files;
}

} // namespace sim
