#pragma once

#include "logic/bloc/discover/discover_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/discover/discover_actions.h"

#include <QPointer>

#include <functional>

namespace zeph {

/// The discovery page's presenter in the main window: enters through the joined-areas holder,
/// reads membership from it, invites and leaves through the shared area menus, and opens the
/// create-area dialog through the installed hook.
class DiscoverTreeActions final : public DiscoverActions {
public:
    /// Opens the create-area dialog over `context` (the templates) for `tree`'s window; see
    /// `installDiscoverPage`.
    using CreateArea = std::function<void(QWidget *context, MainBlocsProvider &tree)>;

    DiscoverTreeActions(MainBlocsProvider &tree, DiscoverBloc &bloc, CreateArea createArea);

    void enterArea(const QString &areaId) override;
    [[nodiscard]] DiscoverMembership membership(const QString &areaId) const override;
    void invite(QWidget *context, const QString &areaId, const DiscoverMembership &area) override;
    void quitArea(QWidget *host, const DiscoverListItem &entry) override;
    void createArea(QWidget *context) override;

private:
    QPointer<MainBlocsProvider> m_tree;
    QPointer<DiscoverBloc> m_bloc;
    CreateArea m_createArea;
};

} // namespace zeph
