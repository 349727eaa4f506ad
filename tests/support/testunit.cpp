/*
 * Sets up and reads back the stored values and files of a unit whose root lies in a temporary
 * folder.
 */
#include "tests/support/testunit.h"

#include <QDir>
#include <QFileInfo>

// TemporaryRoot is the first base, so the folder exists before Unit gets its path and outlasts it.
TestUnit::TestUnit()
    : Unit(temporaryFolder.filePath("the unit's root"), Echo::Off)
{}

void TestUnit::seed(const QString &key, const QVariant &value, const QString &file)
{
    store().write(key, value, file);
}

QString TestUnit::stored(const QString &key, const QString &file)
{
    return store().read(key, QString(), file);
}

QString TestUnit::writeFile(const QString &unitPath, const QByteArray &contents) const
{
    QFile file(path(unitPath));
    QDir().mkpath(QFileInfo(file).path());
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

bool TestUnit::hasFile(const QString &unitPath) const { return QFileInfo::exists(path(unitPath)); }

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // An empty file and an unreadable one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
