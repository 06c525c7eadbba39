#pragma once

#include <QString>

#include <optional>

namespace share_rtc {

/// The application id relayed share rooms are signed for on the room server.
constexpr int kRelayAppId = 1400067;

/// A share token as the engine reads it: "<role>.<relay signature>", role "SEND" or "RECEIVE".
/// The signature is the room server's, for the joining uid and the channel (may be empty when
/// the channel stays in this process).
struct ShareToken {
    bool send = false;
    QString relaySignature;
};

[[nodiscard]] QString makeShareToken(bool send, const QString &relaySignature);
/// None when the text is not a share token.
[[nodiscard]] std::optional<ShareToken> parseShareToken(const QString &token);

} // namespace share_rtc
