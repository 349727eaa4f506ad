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

/// The folder that stands for the unit's `/`. While it exists, `HEADUNIT_ROOT` names it and `PATH`
/// holds nothing but the stand-in commands. Before and after, both lead nowhere.
class RootFolder
{
public:
    /// Creates the folder if it is missing. Throws Error if it cannot be used.
    RootFolder(const QString &folder, bool echoCommands);
    ~RootFolder();
    Q_DISABLE_COPY(RootFolder)

    /// Where a path of the unit lies on this machine.
    QString path(const QString &unitPath = {}) const { return m_folder + unitPath; }

private:
    void installCommands(bool echo) const;
    void installCommand(const QString &name, const QByteArray &script) const;

    QString m_folder;
};

} // namespace sim
