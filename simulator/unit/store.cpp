#include "simulator/unit/store.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace sim {

Store::Store(const QString &root)
    : m_root(root)
{}

void Store::write(const QString &key, const QVariant &value, const QString &file)
{
    IniFile &ini = contents(file);
    ini.setValue(key, value);
    m_disk.replace(m_root + file, ini.toBytes(),
                   file == SecretFile ? DiskWriter::Access::OwnerOnly
                                      : DiskWriter::Access::Everyone);
}

void Store::clear(const QString &path)
{
    for (const QString &file : filesAt(QDir::cleanPath(path))) {
        m_files[file] = {}; // Remembered as empty, as the disk may not have caught up.
        m_disk.remove(m_root + file);
    }
}

IniFile &Store::contents(const QString &file)
{
    if (!m_files.contains(file)) {
        QFile source(m_root + file);
        m_files[file] =
            source.open(QIODevice::ReadOnly) ? IniFile::parse(source.readAll()) : IniFile();
    }
    return m_files[file];
}

// Those on the disk, and those that are still on their way there.
QStringList Store::filesAt(const QString &path) const
{
    QStringList files;
    if (QFileInfo(m_root + path).isFile())
        files.append(path);

    QDirIterator onDisk(m_root + path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (onDisk.hasNext())
        files.append(onDisk.next().mid(m_root.size()));

    for (auto file = m_files.keyBegin(); file != m_files.keyEnd(); ++file) {
        if (*file == path || file->startsWith(path + '/'))
            files.append(*file);
    }
    return files;
}

} // namespace sim
