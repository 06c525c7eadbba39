#pragma once

#include "ui/pages/area/area_setting/area_setting_slots.h"

#include <QPointer>

namespace zeph {

class CurrentUserSource;

/// The "成员" and "封禁" pages and the "删除域" dialog for the area settings; `user` gives the
/// owner's phone.
[[nodiscard]] AreaSettingSlots areaAdminPages(QPointer<CurrentUserSource> user);

/// Opens the deletion dialog for the area over `context`.
void openAreaDeleting(QWidget *context, AreaBloc &area, QPointer<CurrentUserSource> user);

} // namespace zeph
