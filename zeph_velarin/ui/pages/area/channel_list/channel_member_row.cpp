#include "ui/pages/area/channel_list/channel_member_row.h"

#include "service/account/auth_data_provider.h"
#include "app_theme/app_colors.h"
#include "ui/pages/area/channel_list/channel_list_context.h"
#include "ui/widgets/user/avatar_row.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_source.h"

#include <QHBoxLayout>

namespace zeph {

ChannelMemberRow::ChannelMemberRow(ChannelListContext *context, QList<VoiceChannelMember> members, QString channelId,
                                   QWidget *parent)
    : QWidget(parent)
    , m_context(context)
    , m_members(std::move(members))
    , m_channelId(std::move(channelId))
{
    setObjectName(QStringLiteral("ChannelMemberRow"));
    m_cards = new UserCardPresenter(this, ViewSources{*context->users, *context->images, *context->cards, nullptr});
    QStringList ids;
    for (int i = 0; i < m_members.size() && i < kMaxAvatars; ++i) {
        ids.append(m_members[i].id);
    }
    const bool more = m_members.size() > kMaxAvatars;
    const int total = int(m_members.size());
    m_row = new AvatarRow(
        AvatarRowProps{
            .userIds = ids,
            .onTapUp =
                [this](QPointF windowPos, const UserPtr &user) {
                    if (m_context->session().identity().isCurrentUid(user->uid)) {
                        m_cards->showSelfUserCard(windowPos);
                    } else {
                        m_cards->showCard(windowPos, user->uid);
                    }
                },
            .onSecondaryTapUp =
                [this](QPointF windowPos, const UserPtr &user) {
                    int level = 0;
                    for (const VoiceChannelMember &member : std::as_const(m_members)) {
                        if (member.id == user->uid) {
                            level = member.level;
                            break;
                        }
                    }
                    const QPoint global = window()->mapToGlobal(windowPos.toPoint());
                    Q_EMIT m_context->memberMenuRequested(global, user, level, m_channelId);
                },
            .leftOffset = [](int index) { return 15.0 * (index + 1); },
            .endView = [this, total]() -> QWidget * {
                m_ender = new RowEnder(QStringLiteral("+") + QString::number(total - 10));
                return m_ender;
            },
            .showEnd = more,
        },
        this, *context->users, *context->images);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_row);
    row->addStretch(1);
}

int ChannelMemberRow::avatarCount() const
{
    return int(std::min<qsizetype>(m_members.size(), kMaxAvatars)) - (m_ender ? 1 : 0);
}

} // namespace zeph
