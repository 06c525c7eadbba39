#include "ui/pages/discover/discover_page.h"

#include "logic/bloc/discover/discover_bloc.h"
#include "logic/bloc/nav/nav_bloc.h"
#include "ui/pages/discover/discover_actions.h"
#include "ui/pages/discover/discover_area_search_bar.h"
#include "ui/pages/discover/discover_page_sliver_layout.h"
#include "ui/widgets/user/image_label_provider.h"

namespace zeph {

DiscoverPage::DiscoverPage(DiscoverBloc *bloc, std::unique_ptr<DiscoverActions> actions, NavBloc &nav, QWidget *parent,
                           ImageSource &images)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_actions(std::move(actions))
    , m_nav(&nav)
{
    setObjectName(QStringLiteral("DiscoverPage"));
    m_bloc->setParent(this);
    m_content = new DiscoverPageSliverLayout(*m_bloc, *m_actions, nullptr, images);
    m_labelled = new ImageLabelProvider(kRouteLabel, m_content, this);
    m_onDiscovery = nav.state().route.startsWith(kRouteLabel);
    m_content->setVisible(m_onDiscovery);
    connect(&nav, &bloc::BlocBase::stateChanged, this, [this] { followRoute(); });
    m_bloc->add(DiscoverEventInitialize{});
}

DiscoverPage::~DiscoverPage()
{
    // The views read the presenter and the holder: they go first.
    delete m_content;
    m_bloc->close();
}

void DiscoverPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_labelled->setGeometry(rect());
}

void DiscoverPage::followRoute()
{
    if (!m_nav) {
        return;
    }
    const bool onDiscovery = m_nav->state().route.startsWith(kRouteLabel);
    if (onDiscovery == m_onDiscovery) {
        return;
    }
    m_onDiscovery = onDiscovery;
    if (!onDiscovery) {
        // Left: the next visit starts at the top, with an empty field and fresh data.
        m_content->scrollToTop();
        m_content->searchBar()->clear();
        if (!m_bloc->isClosed()) {
            m_bloc->add(DiscoverEventInitialize{});
        }
    }
    m_content->setVisible(onDiscovery);
}

} // namespace zeph
