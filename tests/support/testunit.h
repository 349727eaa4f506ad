#pragma once

#include "simulator/unit/unit.h"

#include <QTemporaryDir>

/// A folder that lasts as long as a test.
struct TemporaryRoot {
    QTemporaryDir temporaryFolder;
};

/// A fresh unit on a temporary root, whose name holds a space and a quote to catch careless shell
/// commands. Make it before the screen.
class TestUnit : private TemporaryRoot, public sim::Unit
{
public:
    TestUnit();

    /// The journal since it was last cleared.
    QStringList journal() const { return recorded().mid(m_clearedLines); }
    void clearJournal() { m_clearedLines = recorded().size(); }

    /// Stores a value as an earlier run would have, leaving no line in the journal.
    void seed(const QString &key, const QVariant &value,
              const QString &file = sim::Store::DefaultFile);
    /// A stored value as it stands in its file; empty if there is none.
    QString stored(const QString &key, const QString &file = sim::Store::DefaultFile);

    /// Writes a file of the unit, and the folders above it. Returns its path on this machine.
    QString writeFile(const QString &unitPath, const QByteArray &contents = {}) const;
    bool hasFile(const QString &unitPath) const;

private:
    int m_clearedLines = 0;
};

/// A file of this machine; empty if it cannot be read.
QByteArray contentsOf(const QString &path);

constexpr char SettingsIni[] = "/media/flash/nvm/factory/settings.ini";

// The journal's lines for the two key sounds.
inline const QString KeyClick = "AudioService::doBeep(0)";
inline const QString McuBeep = "McuManager::triggerBeep(0)";

/// Keeps the commas of a list of journal lines away from QCOMPARE.
template <typename... Lines>
QStringList lines(const Lines &...each)
{
    return QStringList{QString(each)...};
}
