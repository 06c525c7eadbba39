#include "ui/widgets/local_accompaniment/music_item.h"

#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "uikit/tooltips/tooltip_wrapper.h"
#include "ui/widgets/local_accompaniment/music_row.h"

#include <QVBoxLayout>

namespace zeph {

MusicItem::MusicItem(LocalAccompanimentBloc *bloc, MusicItemProps props, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("MusicItem"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_row = new MusicRow({.title = m_props.item.title, .icon = m_props.icon, .width = m_props.width});
    m_row->setObjectName(QStringLiteral("MusicRow"));
    layout->addWidget(m_row);
    m_tooltip = new ui::TooltipWrapper(m_row, {});
    if (bloc != nullptr) {
        connect(bloc, &bloc::BlocBase::stateChanged, this, &MusicItem::follow);
    }
    follow();
}

std::optional<platform::ProcessItem> MusicItem::found(const LocalAccompanimentState &state, const MusicItemProps &props)
{
    if (props.item.exe.isEmpty()) {
        return std::nullopt;
    }
    return state.exeIsDetected(props.item.exe, props.byFullPath);
}

bool MusicItem::checked(const LocalAccompanimentState &state, const MusicItemProps &props)
{
    if (!state.isPlay || state.title != props.item.title) {
        return false;
    }
    return props.byFullPath ? state.exe == props.item.exe
                            : LocalAccompanimentState::fileNameOf(state.exe) == props.item.exe;
}

bool MusicItem::isEnabledSource() const
{
    return m_props.item.exe.isEmpty() || (m_bloc && found(m_bloc->state(), m_props));
}

QString MusicItem::tooltipText() const { return isEnabledSource() ? QString() : kNotRunning; }

void MusicItem::follow()
{
    const LocalAccompanimentState state = m_bloc ? m_bloc->state() : LocalAccompanimentState{};
    const Inputs now{state.exeAndTitle.size(), state.exe, state.isPlay};
    if (m_inputs == now) {
        return;
    }
    m_inputs = now;
    rebuild();
}

void MusicItem::rebuild()
{
    const LocalAccompanimentState state = m_bloc ? m_bloc->state() : LocalAccompanimentState{};
    const bool enabled = isEnabledSource();
    QPointer<MusicItem> self(this);
    m_row->setProps({.title = m_props.item.title,
                     .icon = m_props.icon,
                     .width = m_props.width,
                     .disabled = !enabled,
                     .checked = enabled && checked(state, m_props),
                     .onTap = [self] {
                         if (self) {
                             self->tap();
                         }
                     }});
    m_tooltip->setProps({.text = tooltipText()});
}

void MusicItem::tap()
{
    if (!m_bloc || m_bloc->isClosed()) {
        return;
    }
    const std::optional<platform::ProcessItem> program = found(m_bloc->state(), m_props);
    const bool enabled = program || m_props.item.exe.isEmpty();
    if (program) {
        m_bloc->add(LocalAccompanimentStartSystemAudioLoopback{{program->exe, m_props.item.title, true}});
    } else if (m_props.item.exe.isEmpty()) {
        m_bloc->add(LocalAccompanimentStartSystemAudioLoopback{m_props.item});
    }
    if (enabled && m_props.closeMenu) {
        auto close = m_props.closeMenu; // closing deletes this item
        close();
    }
}

} // namespace zeph
