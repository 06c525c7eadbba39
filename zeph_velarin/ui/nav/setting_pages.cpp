#include "ui/nav/setting_pages.h"

namespace zeph {

ui::SettingBannerWrapper::Title settingTitleForRoute(const QString &route)
{
    struct Rule {
        const char *prefix;
        const char *title;
        const char *icon;
    };
    static const Rule rules[] = {
        {"/setting/accountSetting", "账号设置", "assets/vectors/person.svg"},
        {"/setting/privacy", "隐私设置", "assets/vectors/Incognito.svg"},
        {"/setting/invite", "邀请有礼", "assets/vectors/invitation_title_big.svg"},
        {"/setting/voice", "语音设置", "assets/vectors/mic.svg"},
        {"/setting/notification", "通知设置", "assets/vectors/notification.svg"},
        {"/setting/system", "系统设置", "assets/vectors/settings.svg"},
        {"/setting/changeLog", "更新记录", "assets/vectors/change_log.svg"},
        {"/setting/vip", "星澜域", "assets/vectors/menu_icon.svg"},
    };
    const bool isVip = route.startsWith(QLatin1String("/setting/vip"));
    for (const auto &rule : rules) {
        if (route.startsWith(QLatin1String(rule.prefix))) {
            return {QString::fromUtf8(rule.title), QString::fromUtf8(rule.icon), isVip};
        }
    }
    return {QStringLiteral("加载中"), {}, isVip};
}

bool isAreaOrChannelSettingPage(bool isAreaSetting, const QString &route)
{
    return isAreaSetting || route.startsWith(QLatin1String("/area/channel/setting"));
}

} // namespace zeph
