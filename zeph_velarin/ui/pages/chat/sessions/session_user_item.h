#pragma once

#include "ui/pages/chat/sessions/session_rows.h"
#include "ui/widgets/user/view_sources.h"

#include <QWidget>

#include <functional>

namespace ui {
class SessionBadge;
} // namespace ui

namespace zeph {

class CardDataSource;
class UserDataStreamBuilder;
class UserItem;
class UserSource;

/// The user row of a direct chat: the peer (or oneself), the selected look and the unread badge
/// ("99+" above 99; none at 0, a 2 px gap instead). It follows the peer's record in the cache.
class SessionUserItem final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 54;

    SessionUserItem(SessionRow row, int count, std::function<void()> onTap, std::function<void(QPointF)> onSecondary,
                    QWidget *parent, const ViewSources &views);
    [[nodiscard]] const SessionRow &row() const { return m_row; }
    [[nodiscard]] int count() const { return m_count; }
    /// The badge shown, null at 0.
    [[nodiscard]] ui::SessionBadge *badge() const { return m_badge; }
    [[nodiscard]] UserItem *item() const { return m_item; }
    /// A count change rebuilds this row only.
    void setCount(int count);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void build();
    SessionRow m_row;
    int m_count;
    std::function<void()> m_onTap;
    std::function<void(QPointF)> m_onSecondary;
    ViewSources m_views;
    UserItem *m_item = nullptr;
    ui::SessionBadge *m_badge = nullptr;
    UserDataStreamBuilder *m_follow = nullptr;
};

} // namespace zeph
