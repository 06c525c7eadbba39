#include "ui/pages/area/channel_list/fake_self_user.h"

namespace zeph {

void FakeSelfUser::set(UserPtr user)
{
    m_user = std::move(user);
    Q_EMIT changed();
}

} // namespace zeph
