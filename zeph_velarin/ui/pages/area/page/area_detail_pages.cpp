#include "ui/pages/area/page/area_detail_pages.h"

#include "logic/bloc/nav/nav_bloc.h"
#include "ui/pages/area/page/area_setting_pages.h"
#include "bloc/observe.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_page_context.h"
#include "ui/pages/chat/send_bar/rich_editor/rich_editor_wrapper.h"
#include "ui/screens/main_window/main_window_page_view.h"

#include <QVBoxLayout>

namespace zeph {

int AreaDetailPages::initialPage(const QString &route)
{
    if (route.startsWith(QLatin1String("/area/detail"))) {
        return 0;
    }
    if (route.startsWith(QLatin1String("/area/setting"))) {
        return 1;
    }
    if (route.startsWith(QLatin1String("/area/channel/setting"))) {
        return 2;
    }
    return 0;
}

AreaDetailPages::AreaDetailPages(NavBloc &nav, Build detail, Build setting, Build channelSetting, QWidget *parent)
    : QStackedWidget(parent)
    , m_nav(&nav)
    , m_builds{std::move(detail), std::move(setting), std::move(channelSetting)}
{
    for (int i = 0; i < 3; ++i) {
        auto *holder = new QWidget;
        auto *l = new QVBoxLayout(holder);
        l->setContentsMargins(0, 0, 0, 0);
        addWidget(holder);
    }
    show(initialPage(nav.state().route));
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this] {
        if (!m_nav) {
            return;
        }
        const QString route = m_nav->state().route;
        const bool flags[] = {route.startsWith(QLatin1String("/area/detail")), route.startsWith(QLatin1String("/area/setting")),
                              route.startsWith(QLatin1String("/area/channel/setting"))};
        for (int i = 0; i < 3; ++i) {
            if (flags[i]) {
                if (currentIndex() != i) {
                    show(i);
                }
                return;
            }
        }
    });
}

void AreaDetailPages::show(int page)
{
    // Only the shown sub-page's content exists.
    for (int i = 0; i < 3; ++i) {
        QLayout *l = widget(i)->layout();
        if (i != page) {
            while (QLayoutItem *item = l->takeAt(0)) {
                delete item->widget();
                delete item;
            }
        } else if (l->count() == 0) {
            QWidget *content = m_builds[i] ? m_builds[i]() : nullptr;
            l->addWidget(content ? content : notYetPage(i));
        }
    }
    setCurrentIndex(page);
}

QWidget *AreaDetailPages::notYetPage(int page)
{
    static const QString titles[] = {QStringLiteral("频道"), QStringLiteral("域设置"), QStringLiteral("编辑频道")};
    QPointer<NavBloc> nav = m_nav;
    return new AreaPageNotYet(titles[page], [nav] {
        if (nav && !nav->isClosed()) {
            nav->add(NavChanged{NavRoutes::areaDetailOf(nav->state().nowAreaId())});
        }
    });
}

QWidget *AreaDetailPages::shownContent() const
{
    QLayout *l = currentWidget()->layout();
    return l->count() > 0 ? l->itemAt(0)->widget() : nullptr;
}

} // namespace zeph
