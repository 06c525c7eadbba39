#include "ui/pages/area/voice_channel_detail/music_robot_menu.h"

#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "select/context_menu_mixin.h"

#include <QWidget>

namespace zeph {

MusicRobotMenu::MusicRobotMenu(QWidget *host, VoiceChannelDetailBloc *detail)
    : QObject(host)
    , m_host(host)
    , m_detail(detail)
    , m_menu(new select_ui::ContextMenuMixin(host))
{
}

std::vector<select_ui::ContextMenuAction> MusicRobotMenu::entries(const QString &channelId) const
{
    std::vector<select_ui::ContextMenuAction> actions;
    if (!m_detail || channelId.isEmpty() || m_detail->state().channelId != channelId
        || m_detail->state().musicBotSongName.isEmpty()) {
        return actions;
    }
    const bool playing = m_detail->state().musicIsPlaying;
    select_ui::ContextMenuActionOptions options;
    QPointer<VoiceChannelDetailBloc> detail = m_detail;
    options.onTap = [detail, playing] {
        if (detail && !detail->isClosed()) {
            detail->add(VoiceChannelDetailMusicBotCommand{!playing});
        }
    };
    actions.push_back(select_ui::ContextMenuAction::make(playing ? kPause : kPlay, std::move(options)));
    return actions;
}

bool MusicRobotMenu::show(QPoint globalPos, const QString &channelId)
{
    std::vector<select_ui::ContextMenuAction> actions = entries(channelId);
    if (actions.empty() || !m_host || m_host->window() == nullptr) {
        return false;
    }
    m_menu->showContextMenu(m_host->window()->mapFromGlobal(globalPos), std::move(actions));
    return true;
}

} // namespace zeph
