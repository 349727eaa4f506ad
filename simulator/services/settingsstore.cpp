/*
 * Reads and writes settings in the store of the simulated unit. SettingsFunc and SettingsExe share
 * that store, so neither has a copy that could go stale. Reads pass the caller's fallback straight
 * to the store, while writes go through writeKey(), which records them as well.
 */
#include "platform/settingsstore.h"

#include "simulator/services/service.h"

using sim::Store;
using sim::unit;

namespace mem {
namespace {

void writeKey(const QString &key, const QVariant &value, const QString &file = Store::DefaultFile)
{
    // For the secret file the record shows the key but a placeholder for the value; the store
    // still gets the real value.
    const bool isSecret = file == Store::SecretFile;
    unit().record(
        key + " := " + (isSecret ? sim::journalText(sim::Secret()) : sim::journalText(value)));
    unit().store().write(key, value, file);
}

} // namespace

SettingsFunc *SettingsFunc::instance() { return sim::single<SettingsFunc>(); }

int SettingsFunc::getValue(const QString &key, int fallback)
{
    return unit().store().read(key, fallback);
}

bool SettingsFunc::getValue(const QString &key, bool fallback)
{
    return unit().store().read(key, fallback);
}

QString SettingsFunc::getValue(const QString &key, const QString &fallback)
{
    return unit().store().read(key, fallback);
}

void SettingsFunc::setValue(const QString &key, const QVariant &, const QVariant &value, bool)
{
    // Only the key and the third argument count; the second argument and the flag are ignored.
    writeKey(key, value);
}

SettingsExe::SettingsExe(QObject *parent)
    : QObject(parent)
{}

int SettingsExe::getValue(const QString &key, int fallback)
{
    return unit().store().read(key, fallback);
}

bool SettingsExe::getValue(const QString &key, bool fallback)
{
    return unit().store().read(key, fallback);
}

void SettingsExe::setValue(const QString &key, const QVariant &, const QVariant &value, bool)
{
    writeKey(key, value);
}

int SettingsExe::getValue(const QString &key, const QString &iniPath, int fallback)
{
    return unit().store().read(key, fallback, iniPath);
}

bool SettingsExe::getValue(const QString &key, const QString &iniPath, bool fallback)
{
    return unit().store().read(key, fallback, iniPath);
}

void SettingsExe::setOtherPathValue(const QString &key, const QString &iniPath, const QVariant &,
                                    const QVariant &value, bool)
{
    // The path also decides about masking, so a value written to Store::SecretFile this way is
    // hidden in the record too.
    writeKey(key, value, iniPath);
}

void SettingsExe::clear(const QString &path)
{
    RECORD_CALL(path);
    unit().store().clear(path);
}

SettingsUtil *SettingsUtil::instance() { return sim::single<SettingsUtil>(); }

// One static object for all callers, so none of them may delete it.
SettingsExe *SettingsUtil::getSaver() { return sim::single<SettingsExe>(); }

int SettingsUtil::getDestination(int) { return sim::state().destination; }

} // namespace mem
