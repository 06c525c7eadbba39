#include "ui/pages/mixer/microphone_disabled_wrapper.h"

#include "ui/pages/mixer/disabled_tooltip.h"
#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/popup_bar.h"
#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include <QHBoxLayout>

namespace zeph {

namespace {

MixerIconProps greyed(bool isFreeSpeech)
{
    return MixerIconProps{.type = isFreeSpeech ? MixerIconType::microphoneFreeSpeech : MixerIconType::microphonePressedToSpeech,
                          .on = false,
                          .greyed = true};
}

} // namespace

MicrophoneDisabledWrapper::MicrophoneDisabledWrapper(MixerContext context, bool isFreeSpeech, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_isFreeSpeech(isFreeSpeech)
{
    setObjectName(QStringLiteral("MicrophoneDisabledWrapper"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new MixerIcon(greyed(isFreeSpeech), this);
    row->addWidget(m_icon);
    m_popup = new OverlayPopupMixin(this);
}

void MicrophoneDisabledWrapper::setFreeSpeech(bool isFreeSpeech)
{
    if (isFreeSpeech != m_isFreeSpeech) {
        m_isFreeSpeech = isFreeSpeech;
        m_icon->setProps(greyed(isFreeSpeech));
    }
}

void MicrophoneDisabledWrapper::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    m_popup->showOverlay(new PopupBar(new DisabledTooltip(m_context)));
}

void MicrophoneDisabledWrapper::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_popup->onExitButton();
}

} // namespace zeph
