#pragma once

#include "data/models/channel.h"
#include "ui/pages/area/channel_list/channel_drag.h"

#include <QTimer>
#include <QWidget>

namespace ui_user {
class DragItemStateNotifier;
class BorderOutline;
} // namespace ui_user

namespace zeph {

class ChannelListContext;
class RawGroupItem;

/// A group header with its drop target, drag source, outline and hover-to-open timer.
class DraggableGroupItem final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kOpenAfter{1000};
    DraggableGroupItem(ChannelListContext *context, ChannelGroup group, QWidget *parent = nullptr);
    bool setGroup(const ChannelGroup &group);
    [[nodiscard]] const ChannelGroup &group() const { return m_group; }
    [[nodiscard]] RawGroupItem *header() const { return m_header; }
    [[nodiscard]] ui_user::DragItemStateNotifier *dragState() const { return m_dragState; }
    [[nodiscard]] ui_user::BorderOutline *outline() const { return m_outline; }
    [[nodiscard]] DisabledRightPointDrag *dragSource() const { return m_drag; }
    [[nodiscard]] bool isOpenTimerPending() const { return m_openTimer.isActive(); }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void openTimerFired();
    ChannelListContext *m_context;
    ChannelGroup m_group;
    RawGroupItem *m_header = nullptr;
    ui_user::BorderOutline *m_outline = nullptr;
    ui_user::DragItemStateNotifier *m_dragState = nullptr;
    DisabledRightPointDrag *m_drag = nullptr;
    QTimer m_openTimer;
    std::optional<ChannelDraggableData> m_payload;
    bool m_accepted = false;
};

} // namespace zeph
