#include "ui/pages/mixer/mixer_user_avatar.h"

#include "logic/bloc/nav/nav_service.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_binder_view.h"

#include <QHBoxLayout>

namespace zeph {

MixerUserAvatar::MixerUserAvatar(MixerContext context, QString uid, bool clickable, QWidget *parent, UserSource &source, ImageSource &images)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("MixerUserAvatar"));
    setAccessibleName(kTooltip);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    const auto tap = clickable ? std::function<void(QPointF)>([this](QPointF) { activate(); }) : std::function<void(QPointF)>();
    m_binder = new UserBinderView(
        UserId::fromUid(uid),
        [tap, &source, &images](QWidget *current, const UserPtr &user) -> QWidget * {
            UserAvatarProps props{.source = user ? user->avatar : QString(),
                                  .size = kSize,
                                  .animated = user && user->isVip(),
                                  .onTapUp = tap};
            if (auto *avatar = qobject_cast<UserAvatar *>(current)) {
                avatar->setProps(std::move(props));
                return avatar;
            }
            return new UserAvatar(std::move(props), nullptr, images, source);
        },
        this, source);
    row->addWidget(m_binder);
    setFixedSize(kSize, kSize);
    new ui::TooltipWrapper(this, ui::TooltipWrapperProps{.text = kTooltip});
}

void MixerUserAvatar::activate()
{
    if (NavService::instance().routePath().startsWith(QLatin1String("/setting"))) {
        return;
    }
    if (m_context.fetchUserInfo) {
        m_context.fetchUserInfo();
    }
    m_context.navigate(kAccountRoute);
}

} // namespace zeph
