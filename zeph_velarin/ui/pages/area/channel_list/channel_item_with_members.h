#pragma once

#include "data/models/channel.h"
#include "ui/pages/area/channel_list/channel_drag.h"
#include "ui/pages/area/channel_list/channel_row_inputs.h"

#include <QWidget>

namespace ui_user {
class DragInBorderWithPlaceHolder;
class DragItemStateNotifier;
} // namespace ui_user

namespace zeph {

class ChannelItemWrapper;
class ChannelListContext;
class ChannelMemberListView;

/// One entry of the list for a channel: the row with its members, the drop target and the drag
/// source, with the drop hints around it. Kept per channel id and updated in place.
class ChannelItemWithMembers final : public QWidget {
    Q_OBJECT
public:
    ChannelItemWithMembers(ChannelListContext *context, const ChannelRowInputs &inputs, QWidget *parent = nullptr);
    /// False when nothing changed (the row was not touched).
    bool setInputs(const ChannelRowInputs &inputs);
    [[nodiscard]] const ChannelRowInputs &inputs() const { return m_inputs; }
    [[nodiscard]] ChannelItemWrapper *row() const { return m_row; }
    [[nodiscard]] ChannelMemberListView *members() const { return m_members; }
    [[nodiscard]] ui_user::DragItemStateNotifier *dragState() const { return m_dragState; }
    [[nodiscard]] ui_user::DragInBorderWithPlaceHolder *hints() const { return m_hints; }
    [[nodiscard]] DisabledRightPointDrag *dragSource() const { return m_drag; }
    [[nodiscard]] bool acceptsCurrentDrag() const { return m_accepted; }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    [[nodiscard]] ChannelRowDropInfo dropInfo() const;
    ChannelListContext *m_context;
    ChannelRowInputs m_inputs;
    ChannelItemWrapper *m_row = nullptr;
    ChannelMemberListView *m_members = nullptr;
    ui_user::DragItemStateNotifier *m_dragState = nullptr;
    ui_user::DragInBorderWithPlaceHolder *m_hints = nullptr;
    DisabledRightPointDrag *m_drag = nullptr;
    std::optional<ChannelDraggableData> m_payload;
    bool m_accepted = false;
};

} // namespace zeph
