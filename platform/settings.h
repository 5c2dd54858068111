#pragma once
// The per-user settings store: integer and string values by section and name,
// each read with a default. By default the values live in the user's own
// Zenvok/Zenvok settings; tests and tools can point the store at an ini file.
#include "platform/settings_keys.h"

#include <QString>
#include <functional>

namespace zenvok {

class Settings {
public:
    // Keeps every later read and write in the ini file at `path` (created on first write).
    static void useFile(const QString &path);
    // Back to the user's own settings.
    static void useDefaultStore();
    // Where the values are kept (the file's path).
    static QString location();
    // Called the first time a value cannot be kept in the current store (a
    // settings file that is a folder or read-only), with location(); once per
    // store, so once per run of the program.
    static void onWriteFailure(std::function<void(const QString &location)> handler);

    // A missing value, or one that is not a whole number, gives the default.
    static int GetProfileInt(const QString &section, const QString &entry, int defaultValue);
    static QString GetProfileString(const QString &section, const QString &entry,
                                    const QString &defaultValue = QString());

    // True when the value reached the store.
    static bool WriteProfileInt(const QString &section, const QString &entry, int value);
    static bool WriteProfileString(const QString &section, const QString &entry, const QString &value);

    // The same for the program's own keys (platform/settings_keys.h), each read with its default.
    static int GetProfileInt(const settings::IntKey &key);
    static QString GetProfileString(const settings::StringKey &key);
    static bool WriteProfileInt(const settings::IntKey &key, int value);
    static bool WriteProfileString(const settings::StringKey &key, const QString &value);
};

} // namespace zenvok
