#include "share_rtc/share_token.h"

namespace share_rtc {

QString makeShareToken(bool send, const QString &relaySignature)
{
    return (send ? QStringLiteral("SEND.") : QStringLiteral("RECEIVE.")) + relaySignature;
}

std::optional<ShareToken> parseShareToken(const QString &token)
{
    const qsizetype dot = token.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        return std::nullopt;
    }
    const QStringView role = QStringView(token).left(dot);
    if (role != QLatin1String("SEND") && role != QLatin1String("RECEIVE")) {
        return std::nullopt;
    }
    return ShareToken{role == QLatin1String("SEND"), token.mid(dot + 1)};
}

} // namespace share_rtc
