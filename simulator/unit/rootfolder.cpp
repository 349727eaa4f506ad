#include "simulator/unit/rootfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sim {
namespace {

constexpr char CommandFolder[] = "/.commands";

// Writes the command line to the journal, with paths as they would be on the unit. The root's path
// may name another folder by now, so the journal is the one in the held root, %1; one that cannot
// be written is passed over in silence.
constexpr char JournalScript[] = R"(#!/bin/sh
line="\$ ${0##*/}"
for word; do line="$line ${word#"$HEADUNIT_ROOT"}"; done
printf '%s\n' "$line" 2>/dev/null >>'%1/journal.log'
)";
// Standard output's reader may have gone; the echo then fails in silence and the command goes on.
constexpr char EchoScript[] = "trap '' PIPE\nprintf '%s\\n' \"$line\" 2>/dev/null\n";
// The plug-in names the files by the path, so they are removed only while it leads to the root.
constexpr char RemoveScript[] =
    "[ \"$HEADUNIT_ROOT\" -ef '%1' ] && exec /bin/rm \"$@\" 2>/dev/null\n";

// Nothing can lie below /dev/null, so no command is found and no file is reached.
void sealOffMachine()
{
    qputenv("HEADUNIT_ROOT", "/dev/null");
    qputenv("PATH", "/dev/null");
}

// Runs when the library is loaded, which is before any code that links to it.
Q_CONSTRUCTOR_FUNCTION(sealOffMachine)

QString usableFolder(const QString &folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw Error(QString("cannot create the root folder \"%1\"").arg(folder));

    QString path = QDir(folder).canonicalPath();
    if (path == QDir::rootPath())
        throw Error("the root folder cannot be this machine's own /");
    return path;
}

// The search would pass over it in silence, and a link may lie hidden in it.
void refuseUnlisted(const QString &folder)
{
    if (::access(QFile::encodeName(folder), R_OK | X_OK) != 0)
        throw Error(QString("the folder \"%1\" cannot be listed").arg(folder));
}

// A link that leads nowhere is refused too, as writing to it would create its target.
void refuseLinksOutOf(const QString &root)
{
    refuseUnlisted(root);
    QDirIterator entries(root,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        const QFileInfo entry = entries.fileInfo();
        if (entry.isSymLink() && !(entry.canonicalFilePath() + '/').startsWith(root + '/'))
            throw Error(
                QString("the link \"%1\" leads to nothing inside the root folder").arg(path));
        if (entry.isDir() && !entry.isSymLink())
            refuseUnlisted(path);
    }
}

} // namespace

// The lock lies on the folder itself, so there is no file to be left behind.
FolderLock::FolderLock(const QString &folder)
    : m_descriptor(::open(QFile::encodeName(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (m_descriptor < 0)
        throw Error(QString("cannot read the root folder \"%1\"").arg(folder));
    if (::flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(m_descriptor);
        throw Error(QString("another simulator is using the root folder \"%1\"").arg(folder));
    }
}

FolderLock::~FolderLock() { ::close(m_descriptor); }

QString FolderLock::heldFolder() const
{
    return QString("/proc/%1/fd/%2").arg(::getpid()).arg(m_descriptor);
}

RootFolder::RootFolder(const QString &folder, bool echoCommands)
    : m_folder(usableFolder(folder))
    , m_lock(m_folder)
{
    refuseLinksOutOf(m_folder);
    installCommands(echoCommands);
    QDir().mkpath(path("/media/flash/nvm/custom_wallpaper"));
    qputenv("HEADUNIT_ROOT", QFile::encodeName(m_folder));
    qputenv("PATH", QFile::encodeName(m_lock.heldFolder() + CommandFolder));
}

RootFolder::~RootFolder() { sealOffMachine(); }

void RootFolder::installCommands(bool echo) const
{
    const QString folder = path(CommandFolder);
    QFile::remove(folder); // Were it a link, the next line would empty what it leads to.
    QDir(folder).removeRecursively();
    ::mkdir(QFile::encodeName(folder), S_IRWXU);

    const QString held = m_lock.heldFolder();
    const QString script = QString(JournalScript).arg(held) + (echo ? EchoScript : "");
    for (const char *name : {"date", "hwclock", "sync"})
        installCommand(name, script.toUtf8());
    installCommand("rm", (script + QString(RemoveScript).arg(held)).toUtf8());
}

void RootFolder::installCommand(const QString &name, const QByteArray &script) const
{
    QFile file(path(CommandFolder) + '/' + name);
    const bool installed = file.open(QIODevice::WriteOnly | QIODevice::NewOnly)
                           && file.write(script) == script.size() && file.flush()
                           && ::fchmod(file.handle(), S_IRWXU) == 0;
    if (!installed)
        throw Error(QString("cannot write to the root folder \"%1\"").arg(m_folder));
}

} // namespace sim
