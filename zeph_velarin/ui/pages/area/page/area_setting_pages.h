#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zeph {

class AreaBloc;
class MainBlocsProvider;
class NavBloc;

/// The area's two administration pages ("/area/setting" and "/area/channel/setting"): the
/// start-up code fills them and hands them to the area page, tests build their own. An empty
/// slot means the page is not offered: the menus say so instead of opening it, and a route that
/// reaches it anyway shows a "not yet" page with a way back.
struct AreaSettingPages {
    /// `tree`: the main window's holder tree the page sits in (null outside one).
    using Build = std::function<QWidget *(AreaBloc &bloc, NavBloc &nav, const QString &route, MainBlocsProvider *tree)>;
    Build areaSetting;
    Build channelSetting;
};

} // namespace zeph
