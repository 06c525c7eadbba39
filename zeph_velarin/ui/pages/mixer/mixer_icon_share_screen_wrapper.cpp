#include "ui/pages/mixer/mixer_icon_share_screen_wrapper.h"

#include "logic/bloc/screen_share/screen_share_volume_source.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/popup_bar.h"
#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include <QHBoxLayout>

namespace zeph {

MixerIconShareScreenWrapper::MixerIconShareScreenWrapper(ScreenShareVolumeSource &source, QWidget *parent)
    : QWidget(parent)
    , m_source(&source)
    , m_mute(source.mute())
{
    setObjectName(QStringLiteral("MixerIconShareScreenWrapper"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new MixerIcon({.type = MixerIconType::screenShare}, this);
    row->addWidget(m_icon);
    m_popup = new OverlayPopupMixin(m_icon, OverlayPopupMixin::Placement::above);
    rebuildIcon();
    connect(&source, &ScreenShareVolumeSource::changed, this, &MixerIconShareScreenWrapper::follow);
}

void MixerIconShareScreenWrapper::follow()
{
    if (!m_source) {
        return;
    }
    if (m_source->mute() != m_mute) {
        m_mute = m_source->mute();
        rebuildIcon();
    }
    if (m_bar && m_bar->value() != m_source->sliderPosition()) {
        m_bar->setValue(m_source->sliderPosition());
    }
}

void MixerIconShareScreenWrapper::rebuildIcon()
{
    MixerIconProps props;
    props.type = MixerIconType::screenShare;
    props.on = !m_mute;
    props.color = QColor::fromRgba(app_theme::AppColors::textDisabled);
    props.onTap = [source = m_source] {
        if (source) {
            source->toggleMute();
        }
    };
    props.onEnter = [this] { openPopup(); };
    props.onExit = [this] { m_popup->onExitButton(); };
    m_icon->setProps(std::move(props));
}

void MixerIconShareScreenWrapper::openPopup()
{
    if (!m_source) {
        return;
    }
    auto *bar = new VolumeBar({.value = qreal(m_source->sliderPosition()),
                               .max = qreal(m_source->maxVolume()),
                               .onChanged = [source = m_source](qreal value) {
                                   if (source) {
                                       source->setSliderPosition(int(value));
                                   }
                               }});
    m_bar = bar;
    m_popup->showOverlay(new PopupBar(bar));
}

} // namespace zeph
