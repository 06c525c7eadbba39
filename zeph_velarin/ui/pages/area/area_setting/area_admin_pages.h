#pragma once

#include "ui/pages/area/area_setting/area_setting_slots.h"

#include <QPointer>

namespace zeph {

class CurrentUserSource;
class MainBlocsProvider;
struct ViewSources;

/// The "成员" and "封禁" pages and the "删除域" dialog for the area settings; `user` gives the
/// owner's phone; the pages show people and pictures from `views` (it outlives the pages).
[[nodiscard]] AreaSettingSlots areaAdminPages(QPointer<CurrentUserSource> user, const ViewSources &views);

/// Opens the deletion dialog for the area over `context`; `tree`: the main window's holder tree
/// whose navigation and joined areas follow the deletion (null: none).
void openAreaDeleting(QWidget *context, AreaBloc &area, QPointer<CurrentUserSource> user, MainBlocsProvider *tree);

} // namespace zeph
