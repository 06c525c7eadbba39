#pragma once

#include "ui/pages/discover/discover_page_layout.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QScrollArea;

namespace zeph {

class DiscoverActions;
class DiscoverAreaSearchBar;
class DiscoverBannerWrapper;
class DiscoverBloc;
class DiscoverEmpty;
class DiscoverGrid;
class DiscoverPageTitle;
class DiscoverSearchingWidget;
class ImageSource;

/// The discovery page's column: the search bar, fixed, above one scrolling area holding the
/// banner block, the title and the content: while searching the searching picture, then the
/// results or the empty view; otherwise the list or the empty view. Sizes follow the width rule
/// of the page's width and are set again with every state and resize.
class DiscoverPageSliverLayout final : public QWidget {
    Q_OBJECT
public:
    DiscoverPageSliverLayout(DiscoverBloc &bloc, DiscoverActions &actions, QWidget *parent,
                             ImageSource &images);

    /// Back to the top at once, without animation.
    void scrollToTop();
    [[nodiscard]] const DiscoverPageLayout &layoutValues() const { return m_layout; }
    [[nodiscard]] DiscoverAreaSearchBar *searchBar() const { return m_searchBar; }
    [[nodiscard]] DiscoverBannerWrapper *bannerWrapper() const { return m_banners; }
    [[nodiscard]] DiscoverPageTitle *title() const { return m_title; }
    [[nodiscard]] DiscoverGrid *grid() const { return m_grid; }
    [[nodiscard]] DiscoverEmpty *empty() const { return m_empty; }
    [[nodiscard]] DiscoverSearchingWidget *searching() const { return m_searching; }
    [[nodiscard]] QScrollArea *scrollArea() const { return m_scroll; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void rebuild();

    QPointer<DiscoverBloc> m_bloc;
    DiscoverPageLayout m_layout;
    DiscoverAreaSearchBar *m_searchBar;
    QScrollArea *m_scroll;
    QWidget *m_body;
    DiscoverBannerWrapper *m_banners;
    DiscoverPageTitle *m_title;
    DiscoverGrid *m_grid;
    DiscoverEmpty *m_empty;
    DiscoverSearchingWidget *m_searching;
};

} // namespace zeph
