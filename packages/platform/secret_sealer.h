#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace platform {

/// Seals small secrets for the current user: AES-256-GCM with a fresh nonce per seal and a
/// versioned header, under a 32-byte key. Where a Secret Service keyring answers on the session
/// bus the key lives there (`SealKeyring`), so reading the user's files is not enough to open
/// what it sealed; a key an earlier version left in the folder moves there on first use. Without
/// a keyring, or when it refuses (a warning is logged), the key is kept in a 0600 file of a 0700
/// folder as before. Two processes starting at once end up sharing one key.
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
    /// The key file, when the key is not in the keyring.
    [[nodiscard]] QString keyPath() const;
    /// The name of the folder's key in the keyring.
    [[nodiscard]] QString keyringName() const;
    /// True when the key in use is the keyring's (after a first seal or unseal).
    [[nodiscard]] bool keyInKeyring() const { return m_inKeyring; }
    /// $XDG_CONFIG_HOME/wendro, or ~/.config/wendro.
    [[nodiscard]] static QString defaultFolder();
    /// Test-only: where each folder's key lives is asked again, as by a new process.
    static void forgetKeyPlacesForTest();

private:
    bool ensureKey();
    bool ensureFileKey();
    QString m_folder;
    QByteArray m_key;
    /// Keys that may have sealed values still stored: opened with, never sealed with.
    QList<QByteArray> m_olderKeys;
    bool m_inKeyring = false;
};

} // namespace platform
