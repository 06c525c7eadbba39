#include "ui/pages/area_invitation/friends_result.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "ui/pages/area_invitation/invitation_member_item.h"
#include "ui/widgets/access_members/lazy_row_list.h"
#include "ui/pages/area_invitation/message_result.h"
#include "uikit/small_views/empty_result.h"

#include <QVBoxLayout>

namespace zeph {

namespace {

/// What the page shows of the relationships state: the keyword and the matching friends.
struct Shown {
    QString keyword;
    QList<UserPtr> friends;
    bool operator==(const Shown &other) const
    {
        if (keyword != other.keyword || friends.size() != other.friends.size()) {
            return false;
        }
        for (qsizetype i = 0; i < friends.size(); ++i) {
            const UserPtr &a = friends.at(i);
            const UserPtr &b = other.friends.at(i);
            if (a != b && (!a || !b || a->uid != b->uid || a->name != b->name || a->avatar != b->avatar)) {
                return false;
            }
        }
        return true;
    }
};

} // namespace

FriendsResult::FriendsResult(AreaDetail area, InvitationServices services, QWidget *parent)
    : QWidget(parent)
    , m_area(std::move(area))
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("invitationFriendsResult"));
    const QString keyword = m_services.relationships
                                ? m_services.relationships->state().keyword(RelationshipsListType::friends)
                                : QString();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_searchBar = new ui::SingleLineSearchBar({.placeholder = QStringLiteral("搜索"),
                                               .initialText = keyword,
                                               .onChanged = [this](const QString &text) { search(text); },
                                               .onClear = [this] { search({}); },
                                               .lineColor = QColor::fromRgba(app_theme::AppColors::lightLine),
                                               .light = true},
                                              this);
    m_searchBar->setObjectName(QStringLiteral("invitationFriendSearch"));
    layout->addWidget(m_searchBar);
    m_rows = new LazyRowList(InvitationMemberItem::kHeight, MessageResult::kListHeight, this);
    layout->addWidget(m_rows);
    m_empty = new ui::EmptyResult({.image = QStringLiteral("assets/rasters/empty_friend_light.svg"), .caption = kEmpty,
                                   .imageHeight = 80, .imageWidth = 80},
                                  this);
    m_noMatch = new ui::EmptyResult({.image = QStringLiteral("assets/rasters/empty_result.svg"), .caption = kNoMatch,
                                     .imageHeight = 80, .imageWidth = 80},
                                    this);
    for (auto *empty : {m_empty, m_noMatch}) {
        empty->setFixedHeight(MessageResult::kListHeight - 40);
        layout->addWidget(empty);
    }
    layout->addStretch(1);
    if (m_services.relationships) {
        bloc::observeSelect(
            *m_services.relationships, this,
            [](const RelationshipsState &state) {
                return Shown{state.keyword(RelationshipsListType::friends), state.searchingFriends()};
            },
            [this](const Shown &shown) {
                m_keyword = shown.keyword;
                m_shown = shown.friends;
                render();
            });
    } else {
        render();
    }
}

void FriendsResult::search(const QString &text)
{
    if (m_services.relationships && !m_services.relationships->isClosed()) {
        m_services.relationships->add(RelationshipsSearchSubmit{RelationshipsListType::friends, text});
    }
}

QString FriendsResult::emptyText() const
{
    if (!m_shown.isEmpty()) {
        return {};
    }
    return m_keyword.isEmpty() ? kEmpty : kNoMatch;
}

void FriendsResult::render()
{
    const bool empty = m_shown.isEmpty();
    m_empty->setVisible(empty && m_keyword.isEmpty());
    m_noMatch->setVisible(empty && !m_keyword.isEmpty());
    const QList<UserPtr> shown = m_shown;
    const AreaDetail area = m_area;
    const InvitationServices services = m_services;
    m_rows->setRows(int(shown.size()), [shown, area, services](int index, QWidget *parent) -> QWidget * {
        return new InvitationMemberItem(shown.at(index), area, services.invitations, parent, services.views());
    });
}

} // namespace zeph
