#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace app_api {

using json_qt::Json;

/// The device part of the sign-in body; keys in the order the service expects.
struct DeviceDTO {
    QString deviceId;
    QString deviceRam;
    QString deviceProcessor;
    QString loggedIn;
    QString osEdition;
    QString osVersion;
    QString resolution;
    QString graphics;
    QString clientVersion;

    [[nodiscard]] Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

/// The sign-in body.
struct LoginDTO {
    bool autoLogin = false; ///< JSON "auto"
    QString code;           ///< SMS code, password, saved signature, operator token or WeChat code
    QString loginType;      ///< "PASSWORD", "SMSCODE", "MOBILE_AUTH", "SIGNATURE"
    QString phone;
    bool autoRegister = false;
    DeviceDTO device;

    [[nodiscard]] Json toMap() const;
    [[nodiscard]] QString toJson() const;
};

/// Builders of the sign-in body; the device values come from the HTTP set-up's values.
class LoginExt {
public:
    [[nodiscard]] static DeviceDTO device();
    [[nodiscard]] static LoginDTO autoLogin(const QString &code, const QString &phone);
    [[nodiscard]] static LoginDTO local(bool autoLogin, const QString &code, const QString &loginType,
                                        const QString &phone, bool autoRegister = true);
};

} // namespace app_api
