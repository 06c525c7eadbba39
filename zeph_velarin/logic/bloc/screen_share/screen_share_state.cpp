#include "logic/bloc/screen_share/screen_share_state.h"

#include <QDateTime>

namespace zeph {

namespace {

std::optional<ScreenShareParam> firstDefault(const QList<ScreenShareParam> &params)
{
    for (const ScreenShareParam &param : params) {
        if (param.isDefault) {
            return param;
        }
    }
    return std::nullopt;
}

} // namespace

QList<ScreenShareParam> ScreenShareState::paramsOfType(bool pro, const QString &type) const
{
    QList<ScreenShareParam> kept;
    for (const ScreenShareParam &param : pro ? proParamsList : freeParamsList) {
        if (param.paramType == type) {
            kept.append(param);
        }
    }
    return kept;
}

QList<ScreenShareParam> ScreenShareState::currentFrameRateParamsList(qint64 nowMs) const
{
    return paramsOfType(isPro(nowMs), QStringLiteral("FRAMERATE"));
}

QList<ScreenShareParam> ScreenShareState::currentDimensionsParamsList(qint64 nowMs) const
{
    return paramsOfType(isPro(nowMs), QStringLiteral("DIMENSIONS"));
}

std::optional<ScreenShareParam> ScreenShareState::defaultFrameRateParams(qint64 nowMs) const
{
    return firstDefault(currentFrameRateParamsList(nowMs));
}

std::optional<ScreenShareParam> ScreenShareState::defaultDimensionsParams(qint64 nowMs) const
{
    return firstDefault(currentDimensionsParamsList(nowMs));
}

QString ScreenShareState::proStateString(qint64 nowMs) const
{
    return isPro(nowMs) ? QStringLiteral("有效期: ") + proDateString() : QStringLiteral("有效期:永久");
}

QString ScreenShareState::proDateString() const
{
    return QDateTime::fromMSecsSinceEpoch(proEndTime).date().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace zeph
