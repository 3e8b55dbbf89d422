#pragma once

#include <QSettings>
#include <QString>

#include <memory>

// The organisation's preset file, global-settings.ini beside the program.
// The presets are in force when "enable-global-settings" is present and is
// "yes" exactly or blank; a preset key that is present then fixes (and locks)
// its setting, whatever its value. The client never writes the file.
class GlobalSettingsPresets
{
public:
    // Sign-in says nothing of a missing file; the settings pages do.
    enum class MissingFile { Quiet, Logged };

    // Reads the file and logs why the presets are not in force, if they are not.
    explicit GlobalSettingsPresets(MissingFile missingFile);
    ~GlobalSettingsPresets();

    bool IsInForce() const { return in_force_; }
    // In force and the key present.
    bool Fixes(const QString &key) const;
    // The key's value as the file holds it; empty when absent.
    QString Value(const QString &key) const;

    // "yes" exactly, or empty or only white space.
    static bool IsYesOrBlank(const QString &value);
    // One key read whether or not the presets are in force; empty without a file.
    static QString ReadValue(const QString &key);
    static QString FilePath();

private:
    std::unique_ptr<QSettings> file_;
    bool in_force_ = false;
};
