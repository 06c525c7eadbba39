#include "ui/pages/mixer/speaker_icon_wrapper.h"

#include "data/data/user_voice_provider.h"
#include "env_service/env_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/popup_bar.h"
#include "ui/pages/mixer/volume_bar.h"
#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include <QHBoxLayout>

namespace zeph {

SpeakerIconWrapper::SpeakerIconWrapper(QString uid, Send send, UserVoiceProvider &voices, std::function<void()> onSecondaryTap,
                                       QWidget *parent)
    : QWidget(parent)
    , m_uid(std::move(uid))
    , m_send(std::move(send))
    , m_voices(&voices)
    , m_onSecondaryTap(std::move(onSecondaryTap))
{
    setObjectName(QStringLiteral("SpeakerIconWrapper"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new MixerIcon({.type = MixerIconType::screenShare}, this);
    row->addWidget(m_icon);
    m_popup = new OverlayPopupMixin(m_icon);
    // Idle icons keep no timer: only the stored value's announcements reach them.
    connect(&voices, &UserVoiceProvider::streamVoice, this, [this](const QString &changed) {
        if (changed == m_uid) {
            setVolume();
        }
    });
    setVolume();
    rebuildIcon();
}

SpeakerIconWrapper::Send SpeakerIconWrapper::toArea(AreaBloc *area)
{
    return [target = QPointer<AreaBloc>(area)](const AreaUserVolumeChange &change) {
        if (target && !target->isClosed()) {
            target->add(change);
        }
    };
}

void SpeakerIconWrapper::setUserId(const QString &uid)
{
    if (uid != m_uid) {
        m_uid = uid;
        setVolume();
    }
}

void SpeakerIconWrapper::setVolume()
{
    const UserVoiceConfig config = m_voices ? m_voices->getUserVoiceConfig(m_uid) : UserVoiceProvider::kDefault;
    m_volume = config.volume * env_service::EnvService::remoteVolumeMax();
    const bool changed = config.enabled != m_on;
    m_on = config.enabled;
    if (m_bar) {
        m_bar->setValue(m_volume);
    }
    if (changed) {
        rebuildIcon();
    }
}

void SpeakerIconWrapper::rebuildIcon()
{
    MixerIconProps props;
    props.type = MixerIconType::screenShare;
    props.on = m_on;
    props.onSecondaryTap = m_onSecondaryTap;
    props.onTap = [this] { toggle(); };
    props.onEnter = [this] {
        setVolume();
        if (isVisible()) {
            openPopup();
        }
    };
    props.onExit = [this] { m_popup->onExitButton(); };
    m_icon->setProps(std::move(props));
}

void SpeakerIconWrapper::toggle()
{
    m_on = !m_on;
    rebuildIcon();
    send(m_volume, true);
}

void SpeakerIconWrapper::send(double shown, bool save)
{
    if (m_send) {
        m_send(AreaUserVolumeChange{m_uid, shown / env_service::EnvService::remoteVolumeMax(), m_on, save});
    }
}

void SpeakerIconWrapper::openPopup()
{
    auto *bar = new VolumeBar({.value = m_volume,
                               .max = qreal(env_service::EnvService::remoteVolumeMax()),
                               .onChanged =
                                   [self = QPointer<SpeakerIconWrapper>(this)](qreal value) {
                                       if (self) {
                                           self->m_volume = value;
                                           self->send(value, false);
                                       }
                                   },
                               .onChangeEnd =
                                   [self = QPointer<SpeakerIconWrapper>(this)](qreal value) {
                                       if (self) {
                                           self->send(value, true);
                                       }
                                   }});
    m_bar = bar;
    m_popup->showOverlay(new PopupBar(bar));
}

} // namespace zeph
