#include "ui/pages/login/user_item_row.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/image_source.h"

#include "ui/pages/login/login_row_parts.h"
#include "ui/widgets/user/empty_user_avatar.h"
#include "ui/widgets/user/user_avatar.h"

namespace zeph {

namespace {

using zeph::login_row_parts::rowLayout;

} // namespace

UserItemRow::UserItemRow(const QString &avatar, UserSource &users, ImageSource &images, QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(100, 100);
    auto *layout = rowLayout(this);
    QWidget *picture = avatar.isEmpty() ? static_cast<QWidget *>(new EmptyUserAvatar(84, this))
                                        : new UserAvatar(UserAvatarProps{.source = avatar, .size = 84}, this, images, users);
    layout->addWidget(picture, 0, Qt::AlignCenter);
}

} // namespace zeph
