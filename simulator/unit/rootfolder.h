#pragma once

#include <QString>

#include <stdexcept>

namespace sim {

/// Something the user has to put right, said in one line.
struct Error : std::runtime_error {
    explicit Error(const QString &message)
        : std::runtime_error(message.toStdString())
    {}
};

/// Keeps other simulators off a folder, until it is destroyed or the process dies.
class FolderLock
{
public:
    /// Throws Error if another holds the folder.
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    Q_DISABLE_COPY(FolderLock)

    /// The folder that is locked, wherever it is moved to, for this process and its children.
    QString heldFolder() const;

private:
    int m_descriptor;
};

/// The folder that stands for the unit's `/`. While it exists, `HEADUNIT_ROOT` names it and `PATH`
/// holds nothing but the stand-in commands, which are found, and journal, in this folder even once
/// it is moved away. Before and after, both lead nowhere.
class RootFolder
{
public:
    /// Creates the folder if it is missing. Throws Error if it cannot be used, and has then touched
    /// nothing if it is in use, a link leads out of it or a folder in it cannot be listed.
    RootFolder(const QString &folder, bool echoCommands);
    ~RootFolder();
    Q_DISABLE_COPY(RootFolder)

    /// Where a path of the unit lies on this machine.
    QString path(const QString &unitPath = {}) const { return m_folder + unitPath; }

private:
    void installCommands(bool echo) const;
    void installCommand(const QString &name, const QByteArray &script) const;

    QString m_folder;
    FolderLock m_lock;
};

} // namespace sim
