#pragma once

#include "platform/settingsstore.h"

namespace settings {

/// The store's accessors, and its announcements to and from other applications.
inline mem::SettingsUtil *store() { return mem::SettingsUtil::instance(); }

/// A key of the store's default file, with the value that it has until one is stored.
template <typename T>
struct Setting {
    const char *key;
    T fallback;

    T read() const { return mem::SettingsFunc::instance()->getValue(key, fallback); }
    T read(mem::SettingsExe &handle) const { return handle.getValue(key, fallback); }

    void write(T value, bool notify = true) const
    {
        mem::SettingsFunc::instance()->setValue(key, fallback, value, notify);
    }
};

} // namespace settings
