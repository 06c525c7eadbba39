#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace zeph {

/// The WeChat login page address and its sign-in state token.
struct WxData {
    QString loginUrl;
    QString state;

    [[nodiscard]] static WxData fromJson(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toJson() const;
    friend bool operator==(const WxData &, const WxData &) = default;
};

/// Result of binding a phone number to a WeChat sign-in.
struct WxLoginBindPhone {
    QString uid;
    bool stealth = false;
    QString signature;
    QString status;
    qint64 disabledStartTime = -1;
    qint64 disabledEndTime = -1;
    QString name;
    QString message;
    bool success = false;

    [[nodiscard]] static WxLoginBindPhone fromJson(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toJson() const;
    friend bool operator==(const WxLoginBindPhone &, const WxLoginBindPhone &) = default;
};

} // namespace zeph
