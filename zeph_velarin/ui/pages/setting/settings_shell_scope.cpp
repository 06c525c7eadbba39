#include "ui/pages/setting/settings_shell_scope.h"

#include <optional>

namespace zeph {

namespace {

struct PageInfo {
    const char *route;
    const char *name;
};

// In stack order.
constexpr PageInfo kPages[kSettingPages] = {
    {"/setting/accountSetting", "账号设置"}, {"/setting/privacy", "隐私设置"}, {"/setting/invite", "邀请有礼"},
    {"/setting/vip", "星澜域"},              {"/setting/voice", "语音设置"},   {"/setting/notification", "通知设置"},
    {"/setting/system", "系统设置"},         {"/setting/changeLog", "更新记录"},
};

} // namespace

QString routeOf(SelectSetting page)
{
    return QString::fromUtf8(kPages[static_cast<int>(page)].route);
}

QString sectionNameOf(SelectSetting page)
{
    return QString::fromUtf8(kPages[static_cast<int>(page)].name);
}

std::optional<SelectSetting> settingPageForRoute(const QString &route)
{
    for (int i = 0; i < kSettingPages; ++i) {
        if (route.startsWith(QLatin1String(kPages[i].route))) {
            return static_cast<SelectSetting>(i);
        }
    }
    return std::nullopt;
}

QString settingsVersionLine(const QString &release, const QString &commitId)
{
    return QStringLiteral("V") + release + QStringLiteral(" (") + commitId.left(6) + QLatin1Char(')');
}

} // namespace zeph
