#include "app_api/login_dto.h"

#include "http_api/api_header.h"

#include <QSysInfo>
#include <QThread>

namespace app_api {

Json DeviceDTO::toMap() const
{
    Json map = Json::object();
    map["deviceId"] = deviceId;
    map["deviceRam"] = deviceRam;
    map["deviceProcessor"] = deviceProcessor;
    map["loggedIn"] = loggedIn;
    map["osEdition"] = osEdition;
    map["osVersion"] = osVersion;
    map["resolution"] = resolution;
    map["graphics"] = graphics;
    map["clientVersion"] = clientVersion;
    return map;
}

QString DeviceDTO::toJson() const { return json_qt::dump(toMap()); }

Json LoginDTO::toMap() const
{
    Json map = Json::object();
    map["auto"] = autoLogin;
    map["code"] = code;
    map["loginType"] = loginType;
    map["phone"] = phone;
    map["autoRegister"] = autoRegister;
    const Json deviceMap = device.toMap();
    for (const auto &[key, value] : deviceMap.items()) {
        map[key] = value;
    }
    return map;
}

QString LoginDTO::toJson() const { return json_qt::dump(toMap()); }

DeviceDTO LoginExt::device()
{
    const QString deviceId = http_api::ApiHeader::deviceId();
    const QString os = QSysInfo::prettyProductName();
    return DeviceDTO{deviceId,
                     QStringLiteral("TBD"),
                     QString::number(QThread::idealThreadCount()),
                     deviceId,
                     os,
                     os,
                     QStringLiteral("TBD"),
                     QStringLiteral("TBD"),
                     http_api::ApiHeader::appVersion()};
}

LoginDTO LoginExt::autoLogin(const QString &code, const QString &phone)
{
    return LoginDTO{true, code, QStringLiteral("SIGNATURE"), phone, false, device()};
}

LoginDTO LoginExt::local(bool autoLogin, const QString &code, const QString &loginType, const QString &phone,
                         bool autoRegister)
{
    return LoginDTO{autoLogin, code, loginType, phone, autoRegister, device()};
}

} // namespace app_api
