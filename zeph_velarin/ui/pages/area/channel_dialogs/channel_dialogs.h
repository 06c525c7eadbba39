#pragma once

#include "data/models/channel.h"

#include <QWidget>

#include <optional>

namespace ui {
class DialogRoute;
} // namespace ui

namespace zeph {

class AreaBloc;
class AuthDataProvider;
class CopyChannelHolder;

/// Width of the three channel dialogs.
inline constexpr int kChannelDialogWidth = 350;

/// The openers the menus call; each shows its dialog in a 350-pixel basic dialog over
/// `context`'s window and gives its route (null while nothing can be shown).
/// The copy's success adds the new channel to the source channel's group; success or failure
/// closes the dialog.
ui::DialogRoute *openCopyChannelDialog(QWidget *context, AreaBloc *bloc, CopyChannelHolder *holder);
/// The category dialog: `group` given, it renames that group (a refused rename stays open with
/// the typed name), else it creates one at the end (success or failure closes the dialog).
ui::DialogRoute *openCategoryDialog(QWidget *context, AreaBloc *bloc, AuthDataProvider &identity,
                                    const std::optional<ChannelGroup> &group);
ui::DialogRoute *openDeleteChannelDialog(QWidget *context, AreaBloc *bloc, const Channel &channel);
ui::DialogRoute *openDeleteGroupDialog(QWidget *context, AreaBloc *bloc, const QString &groupName,
                                       const QString &groupId, const QString &areaId);

} // namespace zeph
