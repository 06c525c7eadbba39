#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

namespace zeph {

class DiscoverActions;
class DiscoverBloc;
class DiscoverPageSliverLayout;
class ImageSource;
class NavBloc;

/// The main window's page for "/discovery", labelled with that route for the views below: it makes its own `DiscoverBloc` (fetching at once)
/// and shows its content only while the route is a discovery one. Leaving the page scrolls back
/// to the top at once, empties the search field and fetches anew for the next visit.
class DiscoverPage final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kRouteLabel = QStringLiteral("/discovery");

    /// `identity`-bearing `bloc` is owned by the page from here on; `actions` are the page's
    /// presenter (owned too); `nav` the window's route holder.
    DiscoverPage(DiscoverBloc *bloc, std::unique_ptr<DiscoverActions> actions, NavBloc &nav, QWidget *parent,
                 ImageSource &images);
    ~DiscoverPage() override;

    [[nodiscard]] DiscoverBloc &bloc() const { return *m_bloc; }
    [[nodiscard]] DiscoverPageSliverLayout *content() const { return m_content; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void followRoute();

    DiscoverBloc *m_bloc;
    std::unique_ptr<DiscoverActions> m_actions;
    QPointer<NavBloc> m_nav;
    DiscoverPageSliverLayout *m_content;
    QWidget *m_labelled;
    bool m_onDiscovery = false;
};

} // namespace zeph
