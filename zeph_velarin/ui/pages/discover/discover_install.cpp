#include "ui/pages/discover/discover_install.h"

#include "logic/bloc/discover/discover_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "ui/pages/discover/discover_page.h"
#include "ui/pages/discover/discover_tree_actions.h"
#include "ui/screens/main_window/main_window_page_view.h"

namespace zeph {

void installDiscoverPage(MainWindowPages &pages, ImageSource &images, DiscoverTreeActions::CreateArea showCreateAreaDialog)
{
    pages.discovery = [showCreateAreaDialog, images = &images](MainBlocsProvider &tree) -> QWidget * {
        auto *bloc = new DiscoverBloc(tree.session().identity());
        auto actions = std::make_unique<DiscoverTreeActions>(tree, *bloc, showCreateAreaDialog);
        return new DiscoverPage(bloc, std::move(actions), tree.navBloc(), nullptr, *images);
    };
}

} // namespace zeph
