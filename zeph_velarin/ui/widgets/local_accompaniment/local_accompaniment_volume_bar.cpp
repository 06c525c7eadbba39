#include "ui/widgets/local_accompaniment/local_accompaniment_volume_bar.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "env_service/env_service.h"
#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "uikit/buttons/button.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/volume_bar.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zeph {

int LocalAccompanimentVolumeBar::heightFor(bool playing) { return playing ? 112 : 72; }

LocalAccompanimentVolumeBar::LocalAccompanimentVolumeBar(LocalAccompanimentBloc *bloc, std::function<void()> closeMenu, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_closeMenu(std::move(closeMenu))
    , m_max(std::max(1, env_service::EnvService::localAccompanimentVolumeMax()))
{
    setObjectName(QStringLiteral("LocalAccompanimentVolumeBar"));
    const LocalAccompanimentState state = bloc != nullptr ? bloc->state() : LocalAccompanimentState{};
    m_volume = state.volume;
    m_enabled = state.volumeEnabled;
    setFixedWidth(kWidth);
    setFixedHeight(heightFor(state.isPlay));

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(4);
    auto *title = new QHBoxLayout;
    title->setContentsMargins(0, 0, 0, 0);
    auto *label = new ui::FixedText({.text = QStringLiteral("伴奏音量"),
                                     .style = app_theme::AppTextStyle::of(12, 400, app_theme::AppColors::textSecondary),
                                     .height = 20.0});
    title->addWidget(label, 1);
    QPointer<LocalAccompanimentVolumeBar> self(this);
    m_toggle = new MixerIcon({.onTap = [self] {
                                  if (self) {
                                      self->flip();
                                  }
                              },
                              .type = MixerIconType::screenShare,
                              .on = m_enabled,
                              .size = 20});
    m_toggle->setObjectName(QStringLiteral("LocalAccompanimentVolumeToggle"));
    m_toggle->setFixedSize(20, 20);
    title->addWidget(m_toggle);
    column->addLayout(title);

    m_bar = new VolumeBar({.value = m_volume * m_max,
                           .max = m_max,
                           .onChanged = [self](qreal value) {
                               if (self) {
                                   self->send(value / self->m_max, false);
                               }
                           },
                           .onChangeEnd = [self](qreal value) {
                               if (self) {
                                   self->send(value / self->m_max, true);
                               }
                           },
                           .width = kWidth});
    column->addWidget(m_bar);
    if (state.isPlay) {
        m_stop = new ui::Button({.text = kStop,
                                 .height = 30,
                                 .width = qreal(kWidth),
                                 .action = [self] {
                                     if (!self) {
                                         return;
                                     }
                                     if (self->m_bloc && !self->m_bloc->isClosed()) {
                                         self->m_bloc->add(LocalAccompanimentStopSystemAudioLoopback{});
                                     }
                                     if (auto close = self->m_closeMenu) {
                                         close();
                                     }
                                 },
                                 .type = ui::ButtonType::colorSecondarySquareButton});
        m_stop->setObjectName(QStringLiteral("LocalAccompanimentStop"));
        column->addWidget(m_stop);
    }
    column->addStretch(1);
}

void LocalAccompanimentVolumeBar::flip()
{
    m_enabled = !m_enabled;
    MixerIconProps props = m_toggle->props();
    props.on = m_enabled;
    m_toggle->setProps(props);
    send(m_volume, true);
}

void LocalAccompanimentVolumeBar::send(double volume, bool save)
{
    m_volume = std::clamp(volume, 0.0, 1.0);
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(LocalAccompanimentSetSystemAudioLoopbackVolume{m_volume, save, m_enabled});
    }
}

} // namespace zeph
