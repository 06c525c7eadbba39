#pragma once

#include "data/socket/socket_package_object.h"

#include <QString>

namespace zeph {

// Account events. Each record decodes through `fromJson` (a JSON object's text) into `fromMap`,
// which throws SocketPayloadError when a key breaks its rule.

/// The eject notice: the account was signed in elsewhere, or disabled.
struct StX final : SocketPackageObject {
    QString deviceName; ///< the device that took over
    qint64 time = 0;    ///< ms since the epoch; -1 when the text was not a number
    bool kill = false;
    bool restart = false;
    bool disable = false;
    QString disableMsg;

    [[nodiscard]] static StX fromJson(const QString &text);
    [[nodiscard]] static StX fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const override;
    bool operator==(const StX &) const = default;
};

/// A payment's result.
struct StPaymentRet final : SocketPackageObject {
    QString transactionId;
    QString status;
    qint64 endTime = 0; ///< end of the bought period, seconds since the epoch; -1 when not a number
    QString goodsName;
    QString orderType;

    [[nodiscard]] bool success() const { return status == QStringLiteral("SUCCESS"); }
    [[nodiscard]] bool isUserVip() const { return orderType == QStringLiteral("USER_VIP"); }
    [[nodiscard]] bool isScreenShareVip() const { return orderType == QStringLiteral("SCREEN_SHARING_VIP"); }

    [[nodiscard]] static StPaymentRet fromJson(const QString &text);
    [[nodiscard]] static StPaymentRet fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const override;
    bool operator==(const StPaymentRet &) const = default;
};

/// The result of binding a WeChat account.
struct SocketWxBindingResult final : SocketPackageObject {
    QString person;
    QString avatar;
    QString name;
    QString message;
    bool bindingStatus = false;

    [[nodiscard]] static SocketWxBindingResult fromJson(const QString &text);
    [[nodiscard]] static SocketWxBindingResult fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const override;
    bool operator==(const SocketWxBindingResult &) const = default;
};

} // namespace zeph
