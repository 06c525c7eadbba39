#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zeph {

class AreaBloc;
class NavBloc;

/// The area's two administration pages ("/area/setting" and "/area/channel/setting"), filled by
/// the administration screens once they exist. An empty slot means the page is not offered: the
/// menus say so instead of opening it, and a route that reaches it anyway shows a "not yet" page
/// with a way back.
struct AreaSettingPages {
    using Build = std::function<QWidget *(AreaBloc &bloc, NavBloc &nav, const QString &route)>;
    Build areaSetting;
    Build channelSetting;

    [[nodiscard]] static AreaSettingPages &installed()
    {
        static AreaSettingPages pages;
        return pages;
    }
};

} // namespace zeph
