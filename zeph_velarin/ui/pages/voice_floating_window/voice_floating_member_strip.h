#pragma once

#include "data/models/voice_channel_member.h"
#include "ui/pages/voice_floating_window/voice_floating_context.h"

#include <QHash>
#include "logic/cubit/internet/floating_window_tooltip_cubit.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class VoiceFloatingMemberListCell;

/// The scrolled content of the floating member strip: as wide as all its cells, it builds the
/// cells of the slots in view (and one on each side) and reuses them as the members change.
class VoiceFloatingMemberStrip final : public QWidget {
    Q_OBJECT
public:
    VoiceFloatingMemberStrip(VoiceFloatingContext context, FloatingWindowTooltipCubit *tooltip, QWidget *parent = nullptr);

    void setMembers(QList<VoiceChannelMember> members);
    /// Builds and places the cells of the slots from `left` over `width` pixels.
    void showRange(int left, int width);
    [[nodiscard]] QList<VoiceFloatingMemberListCell *> builtCells() const;

private:
    void place();

    VoiceFloatingContext m_context;
    QPointer<FloatingWindowTooltipCubit> m_tooltip;
    QList<VoiceChannelMember> m_members;
    QHash<int, VoiceFloatingMemberListCell *> m_cells;
    int m_left = 0;
    int m_width = 320;
};

} // namespace zeph
