#pragma once

#include "data/models/screen_share_purchase.h"
#include "json_qt/json_qt.h"

#include <QHash>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace zeph {

/// The share sizes a format may name.
enum class ScreenSourceType { screenShare480p, screenShare720p, screenShare1080p };

/// One share format: a resolution ("DIMENSIONS") or a frame rate ("FRAMERATE") of a tier.
struct ScreenShareParam {
    QString paramType;
    QString paramName;
    QString paramValue;
    QString tag;
    bool active = false;
    bool isDefault = false;

    [[nodiscard]] static ScreenShareParam fromJson(const json_qt::Json &map);
    [[nodiscard]] bool isDimensions() const { return paramType == QLatin1String("DIMENSIONS"); }
    [[nodiscard]] bool isFrameRate() const { return paramType == QLatin1String("FRAMERATE"); }
    [[nodiscard]] std::optional<ScreenSourceType> screenSourceType() const;
    /// The frames per second of a frame rate (15 when not a decimal integer); -1 otherwise.
    [[nodiscard]] int frameRate() const;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ScreenShareParam &, const ScreenShareParam &) = default;
};

/// The paid-tier status.
struct ScreenShareDate {
    QString type;
    QString vipEndTime; ///< seconds since the epoch, as text
    bool isVip = false;
    [[nodiscard]] QString toString() const;
    friend bool operator==(const ScreenShareDate &, const ScreenShareDate &) = default;
};

/// Screen sharing's server side beyond the media: formats per tier, the paid tier, its trial,
/// plans and payment orders, and the share-state report. Keeps no state.
class ScreenShareDataProvider {
public:
    using ParamMap = QHash<QString, QList<ScreenShareParam>>;

    [[nodiscard]] static ScreenShareDataProvider &instance();

    QCoro::Task<ParamMap> getScreenShareParamMap();
    QCoro::Task<std::optional<ScreenShareDate>> getScreenShareProStatus();
    /// (hasReceived, betaVipDays); (false, 0) on failure.
    QCoro::Task<std::pair<bool, qint64>> getScreenShareProReceiveStatus();
    QCoro::Task<bool> claimScreenSharePro();
    QCoro::Task<QList<ScreenSharePurchasePlan>> getScreenSharePurchasePlans();
    QCoro::Task<std::optional<ScreenSharePurchaseOrder>> generateScreenSharePurchasePayQrCode(qint64 goodsId, QString payType);
    /// The answer to a share-state report: accepted only when the server answers with the
    /// boolean true; otherwise the server's message, if it gave one.
    struct StateReport {
        bool accepted = false;
        QString message;
    };

    /// True only when the server answers with the boolean true.
    QCoro::Task<bool> updateScreenShareStateToServer(QString areaId, QString channelId, bool open,
                                                     std::optional<QString> dimensions = std::nullopt,
                                                     std::optional<QString> framerate = std::nullopt);
    /// The same report, with the server's message when it refused.
    QCoro::Task<StateReport> reportScreenShareState(QString areaId, QString channelId, bool open,
                                                    std::optional<QString> dimensions = std::nullopt,
                                                    std::optional<QString> framerate = std::nullopt);

private:
    ScreenShareDataProvider() = default;
};

} // namespace zeph
