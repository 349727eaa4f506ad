#include "common/unitpaths.h"

#include <QFile>

namespace settings {

QString unitPath(const QString &path) { return QFile::decodeName(qgetenv("HEADUNIT_ROOT")) + path; }

QString unitPathForShell(const QString &path)
{
    QString root = unitPath(QString());
    return root.isEmpty() ? path : '\'' + root.replace('\'', "'\\''") + '\'' + path;
}

} // namespace settings
