#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace platform {

/// Start at login for one executable.
class AutoStart {
public:
    virtual ~AutoStart() = default;
    /// Remembers the executable that later calls register; writes nothing.
    virtual void initAutoStart(const QString &executablePath) = 0;
    /// Registers (true) or removes (false) the start-at-login entry; throws on a write failure.
    virtual QCoro::Task<> setAutoStart(bool enabled) = 0;
    [[nodiscard]] virtual QCoro::Task<bool> autoStart() = 0;
};

/// The XDG form: "<config>/autostart/<name>.desktop", where <config> is $XDG_CONFIG_HOME or
/// ~/.config unless given. It counts as on only while the entry starts this executable and is
/// not turned off (Hidden=true, X-GNOME-Autostart-enabled=false).
class XdgAutoStart final : public AutoStart {
public:
    explicit XdgAutoStart(QString name = QStringLiteral("zephChat"), QString configDir = {});
    void initAutoStart(const QString &executablePath) override;
    QCoro::Task<> setAutoStart(bool enabled) override;
    [[nodiscard]] QCoro::Task<bool> autoStart() override;

    [[nodiscard]] QString entryPath() const;
    /// The entry's text for the executable; the path is quoted as the desktop-entry format asks.
    [[nodiscard]] static QString entryText(const QString &executablePath);
    /// Whether an entry's text starts `executablePath` and is not turned off.
    [[nodiscard]] static bool entryStarts(const QString &entryText, const QString &executablePath);
    /// The program of an Exec value (its first argument, unquoted); "" when malformed.
    [[nodiscard]] static QString execProgram(const QString &execValue);

private:
    QString m_name;
    QString m_configDir;
    QString m_executable;
};

/// The platform's own form.
[[nodiscard]] std::unique_ptr<AutoStart> createAutoStart();

} // namespace platform
