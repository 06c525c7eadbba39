#pragma once

#include "data/models/wx_data.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <utility>

namespace zeph {

/// One WeChat login result; status 0 means the user has not finished yet.
struct WxLoginData {
    qint64 status = -1;
    QString nickname;
    QString headImgUrl;
    QString signature;
    QString uid;
    QString personStatus;
    QString phone;
    qint64 disabledStartTime = 0;
    qint64 disabledEndTime = 0;
    QString wxUnionId;

    [[nodiscard]] static WxLoginData fromJson(const json_qt::Json &map);
    friend bool operator==(const WxLoginData &, const WxLoginData &) = default;
};

/// The server requests of WeChat sign-in and of binding WeChat to an account. Made per use;
/// keeps no state.
class WxDataProvider {
public:
    static constexpr int kLoginPolls = 5;
    static constexpr std::chrono::milliseconds kPollInterval{1000};

    QCoro::Task<std::optional<WxData>> getLoginUrl(bool autoLogin);
    /// Up to five tries 1 s apart; the first finished answer (status not 0), or nothing.
    QCoro::Task<std::optional<WxLoginData>> getLoginStatus(QString state);
    /// Always a result: the server's message and whether the binding succeeded ride along.
    QCoro::Task<WxLoginBindPhone> bindPhoneV2(QString code, QString phone, QString wxNickname, QString wxUnionId);
    /// (true, address) when the server gave a non-empty "loginUrl"; (false, "") otherwise.
    QCoro::Task<std::pair<bool, QString>> getWxBindingUrl();
    QCoro::Task<bool> unBindWx();
};

} // namespace zeph
