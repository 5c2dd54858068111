/*
 * Keeps one QSettings object behind static accessor functions, and every read and write goes
 * through store(). Each write sets its value and syncs at once. A failed sync calls the registered
 * handler only once, until useFile or useDefaultStore swaps the store and clears the flag. Keys
 * are "section/entry", so QSettings groups entries by section. The key-struct overloads forward to
 * the string versions.
 */
#include "platform/settings.h"

#include <QSettings>
#include <memory>

namespace zenvok {

namespace {

std::function<void(const QString &)> &writeFailureHandler()
{
    static std::function<void(const QString &)> handler;
    return handler;
}

bool &writeFailureTold()
{
    static bool told = false;
    return told;
}

// Built on first use as the native per-user store; after useFile the pointer is non-null, so the
// ini store stays in use.
std::unique_ptr<QSettings> &store()
{
    static std::unique_ptr<QSettings> settings;
    if (!settings)
        settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                               QStringLiteral("Zenvok"), QStringLiteral("Zenvok"));
    return settings;
}

QString key(const QString &section, const QString &entry)
{
    return section + QLatin1Char('/') + entry;
}

bool flushed(QSettings &settings)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    // With no handler set, the flag stays false, so a handler registered later still hears of the
    // next failure.
    if (!writeFailureTold() && writeFailureHandler()) {
        writeFailureTold() = true;
        writeFailureHandler()(settings.fileName());
    }
    return false;
}

} // namespace

void Settings::useFile(const QString &path)
{
    store() = std::make_unique<QSettings>(path, QSettings::IniFormat);
    writeFailureTold() = false;
}

void Settings::useDefaultStore()
{
    store().reset();
    // Recreates the default store right away rather than on the next access.
    store();
    writeFailureTold() = false;
}

QString Settings::location()
{
    return store()->fileName();
}

void Settings::onWriteFailure(std::function<void(const QString &location)> handler)
{
    writeFailureHandler() = std::move(handler);
}

int Settings::GetProfileInt(const QString &section, const QString &entry, int defaultValue)
{
    const QVariant value = store()->value(key(section, entry));
    if (!value.isValid())
        return defaultValue;
    bool ok = false;
    // A stored value that does not convert, such as "12abc", leaves ok false and gives the
    // default.
    const int number = value.toInt(&ok);
    return ok ? number : defaultValue;
}

QString Settings::GetProfileString(const QString &section, const QString &entry, const QString &defaultValue)
{
    const QVariant value = store()->value(key(section, entry));
    return value.isValid() ? value.toString() : defaultValue;
}

bool Settings::WriteProfileInt(const QString &section, const QString &entry, int value)
{
    store()->setValue(key(section, entry), value);
    return flushed(*store());
}

bool Settings::WriteProfileString(const QString &section, const QString &entry, const QString &value)
{
    store()->setValue(key(section, entry), value);
    return flushed(*store());
}

int Settings::GetProfileInt(const settings::IntKey &key)
{
    return GetProfileInt(QString::fromLatin1(key.section), QString::fromLatin1(key.entry), key.defaultValue);
}

QString Settings::GetProfileString(const settings::StringKey &key)
{
    // No default is passed, so a missing string key reads as an empty QString.
    return GetProfileString(QString::fromLatin1(key.section), QString::fromLatin1(key.entry));
}

bool Settings::WriteProfileInt(const settings::IntKey &key, int value)
{
    return WriteProfileInt(QString::fromLatin1(key.section), QString::fromLatin1(key.entry), value);
}

bool Settings::WriteProfileString(const settings::StringKey &key, const QString &value)
{
    return WriteProfileString(QString::fromLatin1(key.section), QString::fromLatin1(key.entry), value);
}

} // namespace zenvok
