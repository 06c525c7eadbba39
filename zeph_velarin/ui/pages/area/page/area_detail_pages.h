#pragma once

#include "ui/pages/area/page/area_page_not_yet.h"

#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include <functional>

namespace zeph {

class NavBloc;

/// The three sub-pages ("/area/detail", "/area/setting", "/area/channel/setting") switched by
/// route without animation; only the shown one is built. The settings pages are slots: an empty
/// one (or one that builds nothing) shows `AreaPageNotYet`, never an empty body.
class AreaDetailPages final : public QStackedWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *()>;
    AreaDetailPages(NavBloc &nav, Build detail, Build setting = {}, Build channelSetting = {},
                    QWidget *parent = nullptr);
    /// The first page for a route at creation.
    [[nodiscard]] static int initialPage(const QString &route);
    [[nodiscard]] QWidget *shownContent() const;

private:
    void show(int page);
    [[nodiscard]] QWidget *notYetPage(int page);
    QPointer<NavBloc> m_nav;
    Build m_builds[3];
};

} // namespace zeph
