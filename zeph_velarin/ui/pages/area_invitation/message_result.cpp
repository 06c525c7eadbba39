#include "ui/pages/area_invitation/message_result.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "uikit/inputs/single_line_search_bar.h"
#include "ui/pages/area_invitation/invitation_member_item.h"
#include "ui/widgets/access_members/lazy_row_list.h"
#include "uikit/small_views/empty_result.h"
#include "ui/widgets/user/user_binder_view.h"

#include <QSet>
#include <QVBoxLayout>

namespace zeph {

MessageResult::MessageResult(AreaDetail area, InvitationServices services, QWidget *parent)
    : QWidget(parent)
    , m_area(std::move(area))
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("invitationMessageResult"));
    if (m_services.sessions) {
        m_sessions = m_services.sessions->state().sessions;
    }
    if (m_services.sessionList) {
        m_sessions = *m_services.sessionList;
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    m_searchBar = new ui::SingleLineSearchBar({.placeholder = QStringLiteral("搜索"),
                                               .onChanged = [this](const QString &text) { setSearch(text); },
                                               .onClear = [this] { setSearch({}); },
                                               .lineColor = QColor::fromRgba(app_theme::AppColors::lightLine),
                                               .light = true},
                                              this);
    m_searchBar->setObjectName(QStringLiteral("invitationSessionSearch"));
    layout->addWidget(m_searchBar);
    m_rows = new LazyRowList(InvitationMemberItem::kHeight, kListHeight, this);
    layout->addWidget(m_rows);
    m_empty = new ui::EmptyResult({.image = QStringLiteral("assets/rasters/empty_session_light.svg"), .caption = kEmpty,
                                   .imageHeight = 80, .imageWidth = 80},
                                  this);
    m_empty->setFixedHeight(kListHeight - 40);
    layout->addWidget(m_empty);
    m_noMatch = new ui::EmptyResult({.image = QStringLiteral("assets/rasters/empty_result.svg"), .caption = kNoMatch,
                                     .imageHeight = 80, .imageWidth = 80},
                                    this);
    m_noMatch->setFixedHeight(kListHeight - 40);
    layout->addWidget(m_noMatch);
    layout->addStretch(1);
    setSearch({});
}

void MessageResult::setSearch(const QString &text)
{
    m_search = text;
    const quint64 round = ++m_round;
    if (text.isEmpty() || !m_services.filterUsers) {
        present(m_sessions);
        return;
    }
    present(std::nullopt);
    QStringList peers;
    peers.reserve(m_sessions.size());
    for (const Session &session : m_sessions) {
        peers.append(session.uid);
    }
    QCoro::connect(m_services.filterUsers(peers, text), this, [this, round](const QList<UserPtr> &users) {
        if (round != m_round) {
            return; // a newer search is on its way
        }
        QSet<QString> found;
        for (const UserPtr &user : users) {
            if (user) {
                found.insert(user->uid);
            }
        }
        QList<Session> kept;
        for (const Session &session : m_sessions) {
            if (found.contains(session.uid)) {
                kept.append(session);
            }
        }
        present(kept);
    });
}

QString MessageResult::emptyText() const
{
    if (!m_result || !m_result->isEmpty()) {
        return {};
    }
    return m_search.isEmpty() ? kEmpty : kNoMatch;
}

void MessageResult::present(std::optional<QList<Session>> result)
{
    m_result = std::move(result);
    const bool empty = m_result && m_result->isEmpty();
    m_empty->setVisible(empty && m_search.isEmpty());
    m_noMatch->setVisible(empty && !m_search.isEmpty());
    if (!m_result) {
        m_rows->setRows(0, {});
        Q_EMIT resultShown();
        return;
    }
    const QList<Session> shown = *m_result;
    const AreaDetail area = m_area;
    const InvitationServices services = m_services;
    m_rows->setRows(int(shown.size()), [shown, area, services](int index, QWidget *parent) -> QWidget * {
        return new UserBinderView(
            UserId::fromUid(shown.at(index).uid),
            [area, services](QWidget *current, const UserPtr &user) -> QWidget * {
                if (!user) {
                    // Not yet known: a blank row of the same height, no button.
                    auto *blank = new QWidget;
                    blank->setObjectName(QStringLiteral("invitationBlankRow"));
                    blank->setFixedHeight(InvitationMemberItem::kHeight);
                    return blank;
                }
                auto *item = qobject_cast<InvitationMemberItem *>(current);
                if (item && item->user() && item->user()->uid == user->uid && item->user()->name == user->name &&
                    item->user()->avatar == user->avatar) {
                    return item;
                }
                return new InvitationMemberItem(user, area, services.invitations, nullptr, services.views());
            },
            parent, *services.users);
    });
    Q_EMIT resultShown();
}

} // namespace zeph
