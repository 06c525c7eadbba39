#pragma once

#include "ui/pages/area/area_setting/area_setting_slots.h"
#include "ui/pages/area/area_setting/selected_menu.h"
#include "ui/widgets/user/image_source.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace zeph {

class AreaBloc;
class CurrentUserSource;
class ImageSource;
class MembershipDialog;
class MainBlocsProvider;
class MyAreasBloc;
class NavBloc;
class PermissionBloc;

/// The area settings ("/area/setting?areaId=…"): a menu at the left ("返回", the pages the
/// member may open, "删除域" for the owner) and the chosen page with its header at the right.
/// The owner starts on "基本信息", others on "身份组"; a tourist finds only "返回". While the
/// role editor holds unsaved changes every menu choice shakes the warning instead; the roles
/// page's holder is made with the page and sets the navigation lock from its snapshot.
class AreaSetting final : public QWidget {
    Q_OBJECT
public:

    struct Dependencies {
        /// The main window's holder tree the page sits in (none outside one).
        QPointer<MainBlocsProvider> tree;
        /// The list of the user's areas, asked when needed; none: the one of `tree`.
        std::function<MyAreasBloc *()> myAreas;
        QPointer<CurrentUserSource> user;
        /// The members and bans pages and the deletion; an empty one says it is not open yet.
        AreaSettingSlots pages;
        ImageSource *images = &ImageSource::current();
        /// Offered by a role's rename to a non-member (none: the offer shows nothing).
        std::shared_ptr<MembershipDialog> membership;
    };

    AreaSetting(AreaBloc &area, NavBloc &nav, Dependencies dependencies, QWidget *parent = nullptr);

    /// None for a tourist.
    [[nodiscard]] std::optional<SelectedMenu> selected() const { return m_selected; }
    /// Chooses a page as its menu entry does (refused while locked).
    void choose(SelectedMenu menu);
    /// "删除域" as its entry does.
    void chooseDelete();
    /// "返回".
    void back();
    /// The titles of the menu's entries, top to bottom ("返回" and the section headers included).
    [[nodiscard]] QStringList menuEntries() const;
    [[nodiscard]] QWidget *page() const { return m_page; }
    /// The roles page's holder while "身份组" shows.
    [[nodiscard]] PermissionBloc *permissionBloc() const;

private:
    void renderMenu();
    void renderPage();
    [[nodiscard]] bool refusedByLock();
    [[nodiscard]] QWidget *buildPage(SelectedMenu menu);
    [[nodiscard]] MyAreasBloc *myAreas() const;
    QPointer<AreaBloc> m_area;
    QPointer<NavBloc> m_nav;
    Dependencies m_dependencies;
    std::optional<SelectedMenu> m_selected;
    QString m_menuKey;
    QStringList m_menuEntries;
    QWidget *m_menu = nullptr;
    QVBoxLayout *m_menuLayout = nullptr;
    QVBoxLayout *m_right = nullptr;
    QPointer<QWidget> m_page;
    QPointer<PermissionBloc> m_permission;
};

} // namespace zeph
