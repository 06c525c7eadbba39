#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace platform {

/// Seals small secrets for the current user: AES-256-GCM with a fresh nonce per seal and a
/// versioned header, under a 32-byte key kept in a 0600 file of a 0700 folder. Two processes
/// starting at once end up sharing one key.
class SecretSealer {
public:
    /// `folder` holds the key file; the per-user configuration folder's "wendro" when empty.
    explicit SecretSealer(QString folder = {});

    /// The sealed bytes; none when the key cannot be had.
    [[nodiscard]] std::optional<QByteArray> seal(const QByteArray &plain);
    /// The plain bytes; none for anything this key did not seal.
    [[nodiscard]] std::optional<QByteArray> unseal(const QByteArray &sealed);

    /// True when the bytes carry the sealed header (whatever key sealed them).
    [[nodiscard]] static bool looksSealed(const QByteArray &bytes);

    [[nodiscard]] const QString &folder() const { return m_folder; }
    [[nodiscard]] QString keyPath() const;
    /// $XDG_CONFIG_HOME/wendro, or ~/.config/wendro.
    [[nodiscard]] static QString defaultFolder();

private:
    bool ensureKey();
    QString m_folder;
    QByteArray m_key;
};

} // namespace platform
