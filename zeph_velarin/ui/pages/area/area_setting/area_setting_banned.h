#pragma once

#include "data/models/user.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

namespace select_ui {
class ContextMenuMixin;
}

namespace zeph {

class AreaBloc;
class AreaSettingBannedBloc;
class BannedFilerBar;
class BannedList;
class ImageSource;
class MainBlocsProvider;
class UserCardPresenter;

/// The area settings' "封禁" page: the search field over the ban list. It makes its own holder
/// and loads the whole list at once; rows open the card, their menu and the unban dialog.
class AreaSettingBanned final : public QWidget {
    Q_OBJECT
public:
    /// `images`: the rows' avatars; `tree`: the main window's holder tree the page sits in (the
    /// direct chat of "私信"; null: none).
    AreaSettingBanned(AreaBloc &area, ImageSource &images, MainBlocsProvider *tree = nullptr, QWidget *parent = nullptr);

    [[nodiscard]] AreaSettingBannedBloc &bloc() const { return *m_bloc; }
    [[nodiscard]] BannedFilerBar *filerBar() const { return m_bar; }
    [[nodiscard]] BannedList *list() const { return m_list; }
    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }

    void showCard(const User &user, QPoint globalPos);
    void showMenu(const User &user, QPoint globalPos);
    void showCancelBanned(const User &user);

private:
    QPointer<AreaBloc> m_area;
    QPointer<MainBlocsProvider> m_tree;
    AreaSettingBannedBloc *m_bloc = nullptr;
    BannedFilerBar *m_bar = nullptr;
    BannedList *m_list = nullptr;
    select_ui::ContextMenuMixin *m_menu = nullptr;
    UserCardPresenter *m_cards = nullptr;
};

} // namespace zeph
