#pragma once

#include <QByteArray>
#include <QString>

#include <chrono>

namespace platform {

/// The desktop keyring as a place for small secrets: the Secret Service (GNOME Keyring,
/// KWallet) on the session bus named by DBUS_SESSION_BUS_ADDRESS, reached through QtKeychain.
/// Every call blocks its caller for at most `timeOut()`; the keyring's own work runs on a thread
/// of its own, so any thread may call. Nothing here logs a secret.
class SealKeyring {
public:
    enum class Outcome {
        done,    ///< read (the secret is set) or stored
        missing, ///< the keyring answered and holds nothing under that name
        refused, ///< no keyring, an error, a locked keyring whose prompt was dismissed, no answer in time
    };
    struct Answer {
        Outcome outcome = Outcome::refused;
        QByteArray secret;
        QString why; ///< for a log line; never the secret
    };

    /// The service name the entries are kept under.
    static inline const QString kService = QStringLiteral("Wendro");

    /// True when a Secret Service owns its name on the session bus. Never starts a bus or a
    /// keyring: with no bus address, or nobody answering for the keyring, false.
    [[nodiscard]] static bool available();
    [[nodiscard]] static Answer read(const QString &name);
    [[nodiscard]] static Answer write(const QString &name, const QByteArray &secret);
    [[nodiscard]] static Answer remove(const QString &name);

    /// How long a call waits for the keyring (an unlock prompt may be showing).
    [[nodiscard]] static std::chrono::milliseconds timeOut();
};

} // namespace platform
