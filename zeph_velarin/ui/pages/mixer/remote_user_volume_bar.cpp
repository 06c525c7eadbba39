#include "ui/pages/mixer/remote_user_volume_bar.h"

#include "app_theme/app_colors.h"
#include "data/data/user_voice_provider.h"
#include "env_service/env_service.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/volume_bar.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

namespace {

double scale() { return env_service::EnvService::remoteVolumeMax(); }

} // namespace

RemoteUserVolumeBar::RemoteUserVolumeBar(RemoteUserVolumeBarProps props, UserVoiceProvider *voices, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_voices(voices)
{
    setObjectName(QStringLiteral("memberVolumeRow"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 10, 0, 4);
    column->setSpacing(8);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(new ui::FixedText({.text = m_props.label,
                                      .style = app_theme::AppTextStyle::standard().withSize(12).withColor(
                                          QColor::fromRgba(app_theme::AppColors::menuHint)),
                                      .height = 20,
                                      .maxLines = 1}));
    top->addStretch(1);
    m_icon = new MixerIcon({.type = MixerIconType::screenShare, .size = 16}, this);
    top->addWidget(m_icon);
    column->addLayout(top);
    m_slider = new VolumeBar({.value = m_volume * scale(),
                              .max = scale(),
                              .onChanged =
                                  [this](qreal shown) {
                                      m_volume = shown / scale();
                                      if (m_props.onChanged) {
                                          m_props.onChanged(m_volume, m_on);
                                      }
                                  },
                              .onChangeEnd =
                                  [this](qreal shown) {
                                      if (m_props.onChangeEnd) {
                                          m_props.onChangeEnd(shown / scale(), m_on);
                                      }
                                  },
                              .width = kWidth},
                             this);
    column->addWidget(m_slider);
    if (m_voices) {
        connect(m_voices, &UserVoiceProvider::streamVoice, this, [this](const QString &uid) {
            if (uid == m_props.uid) {
                initVoiceEnabled();
            }
        });
    }
    initVoiceEnabled();
}

void RemoteUserVolumeBar::initVoiceEnabled()
{
    const UserVoiceConfig config = m_voices ? m_voices->getUserVoiceConfig(m_props.uid) : UserVoiceProvider::kDefault;
    m_volume = config.volume;
    m_on = config.enabled;
    m_slider->setValue(m_volume * scale());
    rebuildIcon();
}

void RemoteUserVolumeBar::rebuildIcon()
{
    MixerIconProps props;
    props.type = MixerIconType::screenShare;
    props.size = 16;
    props.on = m_on;
    props.onTap = [this] {
        m_on = !m_on;
        rebuildIcon();
        if (m_props.onSwitch) {
            m_props.onSwitch(m_volume, m_on);
        }
    };
    m_icon->setProps(std::move(props));
}

} // namespace zeph
