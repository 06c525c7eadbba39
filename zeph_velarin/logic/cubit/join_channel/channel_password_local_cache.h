#pragma once

#include <QString>

#include <optional>

namespace platform {
class SecretSealer;
}

namespace zeph {

class Store;

/// The passwords of voice channels that worked, in the signed-in user's store (document
/// "channel", scope "token"), keyed "<area id>_<channel id>". A value is "!" followed by the
/// Base64 of the password sealed for the current user; a value without the marker is the plain
/// Base64 an older client wrote, still read and sealed again at once. Nothing is kept here:
/// every call goes to the store.
class ChannelPasswordLocalCache {
public:
    /// The marker of a sealed value; no Base64 text begins with it.
    static constexpr char kSealedMarker = '!';

    /// `sealFolder` holds the sealing key ("" for the user's configuration folder); `store`
    /// null means the signed-in user's store.
    explicit ChannelPasswordLocalCache(QString sealFolder = {}, Store *store = nullptr);

    /// Stores the password sealed; false when it cannot be sealed (nothing is stored then).
    bool setLocalPasswordFromChannel(const QString &channelId, const QString &areaId, const QString &password);
    /// The stored password, or "" when none is stored or it cannot be read back.
    [[nodiscard]] QString getLocalPasswordFromChannel(const QString &channelId, const QString &areaId);
    /// Forgets the password; always true.
    bool deleteLocalPasswordFromChannel(const QString &channelId, const QString &areaId);

    [[nodiscard]] static QString keyOf(const QString &areaId, const QString &channelId);

    /// A stored value read back.
    struct Decoded {
        QString password;
        /// Written by an older client in clear: to be sealed again.
        bool legacy = false;
    };
    /// Reads one stored value; none when it is neither a sealed value `sealer` opens nor the
    /// plain Base64 of a non-empty UTF-8 text.
    [[nodiscard]] static std::optional<Decoded> decodeStored(const QString &value, platform::SecretSealer &sealer);

private:
    [[nodiscard]] Store &store() const;
    QString m_sealFolder;
    Store *m_store;
};

} // namespace zeph
