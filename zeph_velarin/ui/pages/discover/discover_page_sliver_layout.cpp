#include "ui/pages/discover/discover_page_sliver_layout.h"

#include "app_theme/style_sheets.h"
#include "logic/bloc/discover/discover_bloc.h"
#include "ui/pages/discover/discover_actions.h"
#include "ui/pages/discover/discover_area_search_bar.h"
#include "ui/pages/discover/discover_banner_wrapper.h"
#include "ui/pages/discover/discover_empty.h"
#include "ui/pages/discover/discover_grid.h"
#include "ui/pages/discover/discover_page_title.h"
#include "ui/pages/discover/discover_searching_widget.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace zeph {

namespace {

constexpr int kDiscoverBottomSpace = 40;

} // namespace

DiscoverPageSliverLayout::DiscoverPageSliverLayout(DiscoverBloc &bloc, DiscoverActions &actions, QWidget *parent,
                                                   ImageSource &images)
    : QWidget(parent)
    , m_bloc(&bloc)
{
    setObjectName(QStringLiteral("DiscoverPageSliverLayout"));
    DiscoverActions *presenter = &actions;
    m_searchBar = new DiscoverAreaSearchBar(bloc, [presenter, this] { presenter->createArea(this); }, this);
    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("DiscoverScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidgetResizable(false);
    m_scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("DiscoverBody"));
    m_banners = new DiscoverBannerWrapper(presenter, m_body, images);
    m_title = new DiscoverPageTitle(m_body);
    m_grid = new DiscoverGrid(presenter, m_scroll->viewport(), m_body, images);
    m_empty = new DiscoverEmpty(m_body);
    m_searching = new DiscoverSearchingWidget(m_body);
    m_scroll->setWidget(m_body);
    // The body is as wide as the viewport, which the scroll area sizes after this view's resize.
    m_scroll->viewport()->installEventFilter(this);
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, m_grid, [this] { m_grid->updateVisible(); });
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this] { rebuild(); });
    rebuild();
}

void DiscoverPageSliverLayout::scrollToTop()
{
    m_scroll->verticalScrollBar()->setValue(0);
}

void DiscoverPageSliverLayout::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    rebuild();
}

bool DiscoverPageSliverLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_body->width() != m_scroll->viewport()->width()) {
        rebuild();
    }
    return QWidget::eventFilter(watched, event);
}

void DiscoverPageSliverLayout::rebuild()
{
    if (!m_bloc) {
        return;
    }
    const DiscoverState &state = m_bloc->state();
    m_layout = getPaddingAndGridItemWidth(width());
    m_searchBar->setGeometry(0, 0, width(), DiscoverAreaSearchBar::kHeight);
    m_searchBar->setValues(m_layout.paddingLeft, m_layout.paddingRight, m_layout.scale);
    m_scroll->setGeometry(0, DiscoverAreaSearchBar::kHeight, width(), std::max(0, height() - DiscoverAreaSearchBar::kHeight));

    const int bodyWidth = m_scroll->viewport()->width();
    int top = 0;
    m_banners->setValues(state.bannerList, state.isOnSearch, m_layout.paddingLeft, m_layout.scale);
    m_banners->setGeometry(0, top, bodyWidth, m_banners->blockHeight());
    m_banners->setVisible(!state.isOnSearch);
    top += m_banners->blockHeight();
    m_title->setValues(state.isOnSearch, m_layout.paddingLeft, m_layout.paddingRight);
    m_title->setGeometry(0, top, bodyWidth, DiscoverPageTitle::kHeight);
    top += DiscoverPageTitle::kHeight;

    const bool searching = state.isOnSearch && state.isSearching;
    const bool empty = state.isOnSearch ? (!state.isSearching && state.searchNoRet) : state.allListNoRet;
    const bool grid = !searching && !empty;
    const int left = static_cast<int>(std::round(m_layout.paddingLeft));
    const int contentWidth = static_cast<int>(std::round(m_layout.contentWidth));
    m_searching->setVisible(searching);
    m_empty->setVisible(empty);
    m_grid->setVisible(grid);
    int contentHeight = 0;
    if (searching) {
        contentHeight = m_searching->sizeHint().height();
        m_searching->setGeometry(left, top, contentWidth, contentHeight);
    } else if (empty) {
        contentHeight = m_empty->sizeHint().height();
        m_empty->setGeometry(left, top, contentWidth, contentHeight);
    }
    m_grid->move(left, top);
    m_grid->setFixedWidth(std::max(0, contentWidth));
    m_grid->setEntries(grid ? (state.isOnSearch ? state.searchList : state.allList) : QList<DiscoverListItem>{},
                       m_layout.itemWidth);
    if (grid) {
        contentHeight = m_grid->height();
    }
    m_body->resize(bodyWidth, top + contentHeight + kDiscoverBottomSpace);
    m_grid->updateVisible();
}

} // namespace zeph
