#include "ui/pages/area/area_setting/area_setting_banned.h"
#include "ui/widgets/user/application_view_sources.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_setting_banned/area_setting_banned_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "select/context_menu_mixin.h"
#include "ui/pages/area/area_setting/banned_filer_bar.h"
#include "ui/pages/area/area_setting/banned_list.h"
#include "ui/pages/area/area_setting/cancel_banned_content.h"
#include "ui/pages/area/menus/area_menus.h"
#include "ui/widgets/user/user_card_presenter.h"

#include <QVBoxLayout>

namespace zeph {

AreaSettingBanned::AreaSettingBanned(AreaBloc &area, ImageSource &images, MainBlocsProvider *tree, QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_tree(tree)
{
    setObjectName(QStringLiteral("areaSettingBanned"));
    m_bloc = new AreaSettingBannedBloc(area.areaId(), area.session().identity(), this);
    m_bloc->add(AreaSettingBannedSearch{QString()});
    m_menu = new select_ui::ContextMenuMixin(this);
    m_cards = new UserCardPresenter(this, currentViewSources());
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(48, 0, 48, 0);
    column->setSpacing(0);
    m_bar = new BannedFilerBar(*m_bloc);
    column->addWidget(m_bar);
    m_list = new BannedList(*m_bloc, BannedListItem::Actions{
                                         .card = [this](const User &user, QPoint at) { showCard(user, at); },
                                         .menu = [this](const User &user, QPoint at) { showMenu(user, at); },
                                         .unban = [this](const User &user) { showCancelBanned(user); },
                                     }, images);
    column->addWidget(m_list, 1);
}

void AreaSettingBanned::showCard(const User &user, QPoint globalPos)
{
    m_cards->showCard(window()->mapFromGlobal(globalPos), user.uid);
}

void AreaSettingBanned::showMenu(const User &user, QPoint globalPos)
{
    using select_ui::ContextMenuAction;
    QPointer<AreaSettingBanned> self(this);
    std::vector<ContextMenuAction> entries;
    entries.push_back(ContextMenuAction::make(QStringLiteral("个人资料"), {.onTap = [self, user, globalPos] {
                                                  if (self) {
                                                      self->showCard(user, globalPos);
                                                  }
                                              }}));
    entries.push_back(ContextMenuAction::make(QStringLiteral("私信"), {.onTap = [self, user] {
                                                  if (self && self->m_area) {
                                                      auto chatting = AreaMenus::of(self, self->m_area, self->m_tree.data())
                                                                          ->directChat(user.uid);
                                                  }
                                              }}));
    entries.push_back(ContextMenuAction::divider());
    entries.push_back(ContextMenuAction::make(QStringLiteral("解除封禁"), {.onTap = [self, user] {
                                                  if (self) {
                                                      self->showCancelBanned(user);
                                                  }
                                              }}));
    m_menu->showContextMenu(window()->mapFromGlobal(globalPos), std::move(entries));
}

void AreaSettingBanned::showCancelBanned(const User &user)
{
    auto showing = showCancelBannedDialog(this, m_area, m_bloc, user); // started, not awaited
}

} // namespace zeph
