#pragma once

#include "logic/bloc/my_areas/my_areas_state.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace ui {
class FramedDot;
class TooltipWrapper;
} // namespace ui

namespace zeph {

class CacheImage;
class ImageSource;

/// One area's icon, 46 by 46: the avatar at 42 px with rounded corners (the name's initial for an
/// area without a picture, the empty-area picture for one that cannot be shown), the selection frame when selected, else a badge for unread messages or mentions
/// (red, or grey when the area is muted); the area's name on hover unless it is the copy that
/// follows the pointer during a drag. It reports clicks and right clicks; it decides nothing.
class AreaIcon final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSize = 46;
    static constexpr int kAvatar = 42;

    /// `images`: where the area's picture comes from.
    AreaIcon(AreaItemWithUnReadMessageStatus area, bool selected, bool notificationsAllowed, bool feedback, ImageSource &images,
             QWidget *parent = nullptr);

    void update(const AreaItemWithUnReadMessageStatus &area, bool selected, bool notificationsAllowed);

    /// The initial shown for an area named `name` without a picture: its first character (as
    /// the reader sees it), in capitals; empty for an empty name.
    [[nodiscard]] static QString initialOf(const QString &name);

    [[nodiscard]] const AreaItemWithUnReadMessageStatus &area() const { return m_area; }
    [[nodiscard]] bool isSelected() const { return m_selected; }
    /// The badge shown (null when none).
    [[nodiscard]] ui::FramedDot *badge() const { return m_badge; }
    [[nodiscard]] ui::TooltipWrapper *tooltip() const { return m_tooltip; }
    /// The badge's count (0: a plain dot) and whether it is red; none without a badge.
    struct Badge {
        int count = 0;
        bool red = true;
        friend bool operator==(const Badge &, const Badge &) = default;
    };
    [[nodiscard]] std::optional<Badge> badgeState() const { return m_badgeState; }

Q_SIGNALS:
    void clicked(const QString &areaId);
    void contextMenuRequested(const QString &areaId, QPoint globalPos);
    void dragStartRequested(const QString &areaId);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void rebuildAvatar();
    void rebuildBadge();
    AreaItemWithUnReadMessageStatus m_area;
    bool m_selected = false;
    bool m_notificationsAllowed = true;
    bool m_feedback = false;
    ImageSource &m_images;
    bool m_pressed = false;
    QPoint m_pressAt;
    QString m_avatarShown;
    QPointer<QWidget> m_avatar;
    ui::FramedDot *m_badge = nullptr;
    std::optional<Badge> m_badgeState;
    ui::TooltipWrapper *m_tooltip = nullptr;
};

} // namespace zeph
