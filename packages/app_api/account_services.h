#pragma once

#include "app_api/api_bases.h"
#include "app_api/login_dto.h"

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace app_api {

/// Sign-in and sign-out.
class LoginService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> logOut(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> exit(QString uid, QString signature) const;
    /// Sign-in; a "MOBILE_AUTH" body goes out with the operator token under "mobileAuthToken".
    [[nodiscard]] QCoro::Task<ApiResponse> login(LoginDTO dto, bool toastMessage = false) const;
    /// Sign-in with the saved signature, which also travels as the signature header.
    [[nodiscard]] QCoro::Task<ApiResponse> autoLogin(LoginDTO dto, QString savedUid, QString savedSignature,
                                                     bool toastMessage = true) const;
};

/// SMS codes.
class SmsService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> sendSmsCode(QString phone, QString randStr, QString ticket, bool toastMessage = true) const;
    [[nodiscard]] QCoro::Task<ApiResponse> verifySmsCode(QString phone, QString smsCode, QString uid, QString signature) const;
};

/// WeChat sign-in by code.
class WxLoginService final : public ApiBaseWxLogin {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> wxSDKLogin(QString code) const;
};

/// WeChat sign-in by QR page and phone binding.
class OtherLoginService final : public ApiBaseOtherLogin {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> loginQuery(QString state) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getWxLoginUrl(bool autoLogin) const;
    [[nodiscard]] QCoro::Task<ApiResponse> wxLoginBindPhone(QString phone, QString code, QString wxUnionId,
                                                            QString wxNickname) const;
};

/// WeChat binding of a signed-in account.
class OtherBindingService final : public ApiBaseClientPerson {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getWxBindingUrl(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> unBindWx(QString uid, QString signature) const;
};

/// The user's profile.
class UserService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> getSelfDetail(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setUserName(QString name, QString uid, QString signature, bool toastMessage = true) const;
    [[nodiscard]] QCoro::Task<ApiResponse> createUserName(QString name, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setIntroduction(QString introduction, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setPid(QString pid, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> updateAvatar(QString path, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> updateBanner(QString path, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setPhone(QString phone, QString code, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> setPassword(QString password, QString code, QString phone, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getPasswordSet(QString phone) const;
    [[nodiscard]] QCoro::Task<ApiResponse> disable(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> againstDisable(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getInfo(QString target, QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> getDetail(QString target, QString uid, QString signature) const;
};

/// The device that signed in last.
class DeviceService final : public ApiBaseDevice {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> lastInfo(QString uid, QString signature) const;
};

} // namespace app_api
