#include "ui/pages/chat/sessions/session_user_item.h"

#include "uikit/badges/session_badge.h"
#include "ui/widgets/user/user_data_stream_builder.h"
#include "ui/widgets/user/user_item.h"

#include <QResizeEvent>

namespace zeph {

SessionUserItem::SessionUserItem(SessionRow row, int count, std::function<void()> onTap,
                                 std::function<void(QPointF)> onSecondary, QWidget *parent, const ViewSources &views)
    : QWidget(parent)
    , m_row(std::move(row))
    , m_count(m_row.self ? 0 : std::max(0, count))
    , m_onTap(std::move(onTap))
    , m_onSecondary(std::move(onSecondary))
    , m_views(views)
{
    setObjectName(QStringLiteral("SessionUserItem"));
    setFixedHeight(kHeight);
    build();
    // The row follows the peer's record: a new name, avatar or presence repaints it in place.
    m_follow = new UserDataStreamBuilder(
        UserId::fromUid(m_row.session.uid),
        [this](const UserPtr &user) {
            if (user && m_item && user != m_row.user) {
                m_row.user = user;
                m_item->setUser(user);
                setAccessibleName(user->name);
            }
        },
        this, m_views.users);
}

void SessionUserItem::setCount(int count)
{
    count = m_row.self ? 0 : std::max(0, count);
    if (count == m_count) {
        return;
    }
    m_count = count;
    build();
}

void SessionUserItem::build()
{
    delete m_item;
    m_badge = nullptr;
    UserItemProps props;
    props.user = m_row.user;
    props.selected = m_row.selected;
    props.gapBelow = 8;
    const int count = m_count;
    props.trailing = [this, count]() -> QList<QWidget *> {
        if (count >= 1) {
            m_badge = new ui::SessionBadge(count, true);
            m_badge->setObjectName(QStringLiteral("SessionBadge"));
            m_badge->setAccessibleName(ui::SessionBadge::text(count));
            return {m_badge};
        }
        auto *gap = new QWidget;
        gap->setFixedSize(2, 2);
        return {gap};
    };
    props.onTap = [this] {
        if (m_onTap) {
            m_onTap();
        }
    };
    props.onSecondaryTapDown = [this](QPointF windowPos) {
        if (m_onSecondary) {
            m_onSecondary(windowPos);
        }
    };
    m_item = new UserItem(std::move(props), this, m_views);
    m_item->setGeometry(0, 0, width(), kHeight);
    m_item->show();
    setAccessibleName(m_row.user ? m_row.user->name : QString());
    setAccessibleDescription(count >= 1 ? ui::SessionBadge::text(count) : QString());
}

void SessionUserItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_item) {
        m_item->setGeometry(0, 0, width(), kHeight);
    }
}

} // namespace zeph
