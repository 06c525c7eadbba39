#pragma once

#include <QString>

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

private:
    [[nodiscard]] Store &store() const;
    QString m_sealFolder;
    Store *m_store;
};

} // namespace zeph
