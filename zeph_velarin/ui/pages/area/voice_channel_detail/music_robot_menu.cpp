#include "ui/pages/area/voice_channel_detail/music_robot_menu.h"

#include "app_theme/app_colors.h"
#include "data/data/user_voice_provider.h"
#include "logic/bloc/area/area_event.h"
#include "logic/bloc/voice_channel_detail/voice_channel_detail_bloc.h"
#include "select/context_menu_mixin.h"
#include "ui/pages/mixer/remote_user_volume_bar.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QWidget>

namespace zeph {

namespace {

/// The play/pause entry's text: follows the song while the menu is open.
class PlayPauseText final : public QWidget {
public:
    PlayPauseText(VoiceChannelDetailBloc *detail, QRgb colour, QWidget *parent)
        : QWidget(parent)
        , m_detail(detail)
        , m_colour(colour)
        , m_text(new ui::FixedText({}, this))
    {
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(m_text);
        row->addStretch(1);
        if (detail != nullptr) {
            connect(detail, &bloc::BlocBase::stateChanged, this, &PlayPauseText::follow);
        }
        follow();
    }

private:
    void follow()
    {
        const bool playing = m_detail && m_detail->state().musicIsPlaying;
        const QString text = playing ? MusicRobotMenu::kPause : MusicRobotMenu::kPlay;
        if (text == m_text->props().text) {
            return;
        }
        ui::FixedTextProps props;
        props.text = text;
        props.style = app_theme::AppTextStyle::of(14, std::nullopt, m_colour);
        props.height = 38;
        m_text->setProps(std::move(props));
    }

    QPointer<VoiceChannelDetailBloc> m_detail;
    QRgb m_colour;
    ui::FixedText *m_text;
};

} // namespace

MusicRobotMenu::MusicRobotMenu(QWidget *host, VoiceChannelDetailBloc *detail, MusicRobotVolume volume)
    : QObject(host)
    , m_host(host)
    , m_detail(detail)
    , m_volume(std::move(volume))
    , m_menu(new select_ui::ContextMenuMixin(host))
{
}

std::vector<select_ui::ContextMenuAction> MusicRobotMenu::entries(const QString &channelId, const QString &robotUid) const
{
    std::vector<select_ui::ContextMenuAction> actions;
    if (!m_detail || m_detail->state().channelId.isEmpty() || m_detail->state().musicBotSongName.isEmpty()
        || (!channelId.isEmpty() && m_detail->state().channelId != channelId)) {
        return actions;
    }
    const bool playing = m_detail->state().musicIsPlaying;
    select_ui::ContextMenuActionOptions options;
    QPointer<VoiceChannelDetailBloc> detail = m_detail;
    options.onTap = [detail] {
        // The playing state at the moment of the choice, not when the menu opened.
        if (detail && !detail->isClosed()) {
            detail->add(VoiceChannelDetailMusicBotCommand{!detail->state().musicIsPlaying});
        }
    };
    select_ui::ContextMenuAction play = select_ui::ContextMenuAction::make(playing ? kPause : kPlay, std::move(options));
    const auto live = [detail](QRgb colour) {
        return [detail, colour](QWidget *parent) -> QWidget * { return new PlayPauseText(detail, colour, parent); };
    };
    play.content = live(app_theme::AppColors::textStandard);
    play.hoverContent = live(app_theme::AppColors::textStandard);
    play.pressContent = live(app_theme::AppColors::textSecondary);
    play.height = 38;
    actions.push_back(std::move(play));
    if (robotUid.isEmpty() || !m_volume.send) {
        return actions;
    }
    select_ui::ContextMenuAction volume;
    volume.name = QStringLiteral("用户音量");
    volume.height = 84;
    volume.hoverable = false;
    volume.closesMenu = false;
    volume.content = [uid = robotUid, send = m_volume.send, voices = QPointer<UserVoiceProvider>(m_volume.voices)](QWidget *parent) -> QWidget * {
        // Moves apply at once; a drag's end and the mute icon also store the robot's volume.
        const auto sending = [uid, send](bool store) {
            return [uid, send, store](double value, bool on) { send(AreaUserVolumeChange{uid, value, on, store}); };
        };
        RemoteUserVolumeBarProps props;
        props.uid = uid;
        props.onChanged = sending(false);
        props.onChangeEnd = sending(true);
        props.onSwitch = sending(true);
        return new RemoteUserVolumeBar(std::move(props), voices.data(), parent);
    };
    actions.push_back(select_ui::ContextMenuAction::divider());
    actions.push_back(std::move(volume));
    return actions;
}

bool MusicRobotMenu::show(QPoint globalPos, const QString &channelId, const QString &robotUid)
{
    std::vector<select_ui::ContextMenuAction> actions = entries(channelId, robotUid);
    if (actions.empty() || !m_host || !m_host->isVisible() || m_host->window() == nullptr) {
        return false;
    }
    m_menu->showContextMenu(m_host->window()->mapFromGlobal(globalPos), std::move(actions));
    return true;
}

} // namespace zeph
