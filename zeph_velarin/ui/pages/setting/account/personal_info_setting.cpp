#include "ui/pages/setting/account/personal_info_setting.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/image_source.h"

#include "etc/helpers/clipboard_service.h"
#include "logic/bloc/user/user_bloc.h"
#include "ui/pages/setting/account/account_setting_actions.h"
#include "ui/pages/setting/account/account_setting_rows.h"
#include "ui/widgets/user/info_detail_widget.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

PersonalInfoSetting::PersonalInfoSetting(UserBloc &user, AccountSettingActions &actions, ImageSource &images, UserSource &users,
                                         QWidget *parent)
    : QWidget(parent)
    , m_user(&user)
    , m_actions(actions)
    , m_images(images)
    , m_users(users)
{
    setObjectName(QStringLiteral("personalInfoSetting"));
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(32);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(0, 12, 0, 0);
    column->setSpacing(28);
    m_name = new AccountValueRow({});
    m_name->setObjectName(QStringLiteral("nameRow"));
    m_id = new AccountValueRow({});
    m_id->setObjectName(QStringLiteral("idRow"));
    m_introduction = new AccountValueRow({});
    m_introduction->setObjectName(QStringLiteral("introductionRow"));
    column->addWidget(m_name);
    column->addWidget(m_id);
    column->addWidget(m_introduction);
    column->addStretch(1);
    m_row->addLayout(column, 1);
    connect(&user, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_user) {
            render(m_user->state());
        }
    });
    render(user.state());
}

void PersonalInfoSetting::render(const UserState &state)
{
    AccountSettingActions *actions = &m_actions;
    InfoDetailData data{.member = state.isVip(),
                        .name = state.name,
                        .avatar = state.avatar,
                        .displayId = state.pid,
                        .introduction = state.introduction,
                        .banner = state.banner,
                        .ipLocation = state.ipAddress,
                        .editable = true,
                        .online = !state.stealth,
                        .bannerAction = [actions] { auto changing = actions->showUpdateBanner(); },
                        .avatarAction = [actions] { auto changing = actions->changeAvatar(); },
                        .playing = false,
                        .gameName = state.tagSelectItemCname,
                        .playTimeMs = 0,
                        .badges = state.userBadges};
    if (m_card == nullptr || m_card->data().name != data.name || m_card->data().avatar != data.avatar
        || m_card->data().banner != data.banner || m_card->data().introduction != data.introduction
        || m_card->data().displayId != data.displayId || m_card->data().member != data.member
        || m_card->data().online != data.online || m_card->data().ipLocation != data.ipLocation
        || m_card->data().badges != data.badges) {
        auto *card = new InfoDetailWidget(std::move(data), nullptr, m_images, m_users);
        card->setObjectName(QStringLiteral("accountCard"));
        if (m_card != nullptr) {
            delete m_row->replaceWidget(m_card, card); // the old layout item is ours to free
            m_card->deleteLater();
        } else {
            m_row->insertWidget(0, card, 0, Qt::AlignTop);
        }
        m_card = card;
    }
    m_name->setProps({.caption = QStringLiteral("用户名"),
                      .value = state.name,
                      .valueLines = 2,
                      .button = QStringLiteral("修改名称"),
                      .action = [actions] { auto renaming = actions->showUpdateName(); }});
    const QString pid = state.pid;
    m_id->setProps({.caption = QStringLiteral("个人ID"),
                    .value = pid,
                    .button = QStringLiteral("复制ID"),
                    .action = [pid] { ClipboardService::copy(pid, true); }});
    m_introduction->setProps({.caption = QStringLiteral("自我介绍"),
                              .value = QStringLiteral("200字以内文字"),
                              .button = QStringLiteral("编辑介绍"),
                              .action = [actions] { actions->showUpdateIntroduction(); }});
}

} // namespace zeph
