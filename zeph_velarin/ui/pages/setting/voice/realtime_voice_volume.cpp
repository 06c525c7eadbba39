#include "ui/pages/setting/voice/realtime_voice_volume.h"

#include "app_theme/app_colors.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>

#include <cmath>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

RealtimeVoiceVolume::RealtimeVoiceVolume(VoiceVolumeSource source, QWidget *parent)
    : QWidget(parent)
    , m_uid(std::move(source.uid))
{
    setObjectName(QStringLiteral("RealtimeVoiceVolume"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_text = new ui::FixedText({.text = kLoading, .style = AppTextStyle::of(14, 400, AppColors::textStandard)});
    row->addWidget(m_text);
    row->addStretch(1);
    if (source.engine) {
        QObject::connect(source.engine.data(), &RTCMixin::userVoiceVolumeChanged, this,
                         [this](const VoiceVolumeChangedEvent &event) {
                             ui::FixedTextProps props = m_text->props();
                             props.text = textFor(event.data.value(m_uid, 0.0));
                             m_text->setProps(std::move(props));
                         },
                         Qt::QueuedConnection);
    }
}

QString RealtimeVoiceVolume::text() const { return m_text->props().text; }

QString RealtimeVoiceVolume::textFor(double volume)
{
    QString number = QString::number(volume, 'g', 15);
    if (std::isfinite(volume) && !number.contains(QLatin1Char('.')) && !number.contains(QLatin1Char('e'))) {
        number += QStringLiteral(".0");
    }
    return QStringLiteral("当前音量： ") + number;
}

} // namespace zeph
