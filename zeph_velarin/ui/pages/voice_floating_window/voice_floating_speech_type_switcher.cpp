#include "ui/pages/voice_floating_window/voice_floating_speech_type_switcher.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "uikit/accessibility/painted_text.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace zeph {
namespace {

QFont switcherFont(const QFont &base)
{
    QFont font = base;
    font.setPixelSize(12);
    return font;
}

} // namespace

VoiceFloatingSpeechTypeSwitcher::VoiceFloatingSpeechTypeSwitcher(MixerContext context, QWidget *parent)
    : ui::InteractiveView(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("VoiceFloatingSpeechTypeSwitcher"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(24);
    if (m_context.mixer) {
        connect(m_context.mixer, &bloc::BlocBase::stateChanged, this, &VoiceFloatingSpeechTypeSwitcher::follow);
    }
    follow();
}

QString VoiceFloatingSpeechTypeSwitcher::textOf(const MixerState &state)
{
    if (state.isFreeSpeech) {
        return QStringLiteral("自由发言");
    }
    const QString key = state.speechHotkeyName();
    if (!key.isEmpty() && key != QStringLiteral("未设置")) {
        return QStringLiteral("按") + key + QStringLiteral("说话");
    }
    return QStringLiteral("未设置");
}

void VoiceFloatingSpeechTypeSwitcher::follow()
{
    const QString next = textOf(m_context.state());
    if (next != m_text) {
        m_text = next;
        setAccessibleName(m_text);
        updateGeometry();
        update();
    }
}

QSize VoiceFloatingSpeechTypeSwitcher::sizeHint() const
{
    const QFontMetricsF metrics(switcherFont(font()));
    return {int(std::ceil(metrics.horizontalAdvance(m_text))) + 4, 24};
}

void VoiceFloatingSpeechTypeSwitcher::tapped(const QPoint &)
{
    m_context.send(MixerSpeechModeChanged{!m_context.state().isFreeSpeech});
}

void VoiceFloatingSpeechTypeSwitcher::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(switcherFont(font()));
    const QRgb colour = isPressed()    ? app_theme::AppColors::textDisabled
                        : isHovering() ? app_theme::AppColors::textStandard
                                       : app_theme::AppColors::textSecondary;
    painter.setPen(QColor::fromRgba(colour));
    const QString shown = QFontMetricsF(painter.font()).elidedText(m_text, Qt::ElideRight, width());
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, shown);
    ui::accessibility::notePaintedText(painter, shown);
}

} // namespace zeph
