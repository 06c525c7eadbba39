#include "ui/pages/voice_floating_window/voice_floating_member_strip.h"

#include "ui/pages/voice_floating_window/voice_floating_member_list.h"
#include "ui/pages/voice_floating_window/voice_floating_member_list_cell.h"

#include <algorithm>

namespace zeph {

VoiceFloatingMemberStrip::VoiceFloatingMemberStrip(VoiceFloatingContext context, FloatingWindowTooltipCubit *tooltip, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_tooltip(tooltip)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(VoiceFloatingMemberList::kHeight);
}

void VoiceFloatingMemberStrip::setMembers(QList<VoiceChannelMember> members)
{
    m_members = std::move(members);
    const int count = int(m_members.size());
    setFixedWidth(count == 0 ? 0 : VoiceFloatingMemberList::kInset + count * VoiceFloatingMemberListCell::kWidth);
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (it.key() >= count) {
            delete it.value();
            it = m_cells.erase(it);
        } else {
            it.value()->setMember(m_members[it.key()]);
            ++it;
        }
    }
    place();
}

void VoiceFloatingMemberStrip::showRange(int left, int width)
{
    m_left = left;
    m_width = width;
    place();
}

void VoiceFloatingMemberStrip::place()
{
    const int count = int(m_members.size());
    const int step = VoiceFloatingMemberListCell::kWidth;
    const int first = std::max(0, (m_left - VoiceFloatingMemberList::kInset) / step - 1);
    const int last = std::min(count - 1, (m_left + m_width - VoiceFloatingMemberList::kInset) / step + 1);
    // Cells far out of view go; the ones just beside it stay for the next wheel step.
    for (auto it = m_cells.begin(); it != m_cells.end();) {
        if (it.key() < first - 4 || it.key() > last + 4) {
            delete it.value();
            it = m_cells.erase(it);
        } else {
            it.value()->setVisible(it.key() >= first && it.key() <= last);
            ++it;
        }
    }
    for (int slot = first; slot <= last; ++slot) {
        VoiceFloatingMemberListCell *&cell = m_cells[slot];
        if (cell == nullptr) {
            cell = new VoiceFloatingMemberListCell(m_context, m_tooltip, m_members[slot], this);
        }
        cell->move(VoiceFloatingMemberList::kInset + slot * step, 0);
        cell->show();
    }
}

QList<VoiceFloatingMemberListCell *> VoiceFloatingMemberStrip::builtCells() const
{
    QList<int> positions = m_cells.keys();
    std::sort(positions.begin(), positions.end());
    QList<VoiceFloatingMemberListCell *> cells;
    for (int slot : positions) {
        cells.append(m_cells.value(slot));
    }
    return cells;
}

} // namespace zeph
