#include "ui/pages/mixer/mixer_call_exit_icon.h"

#include "bloc/observe.h"
#include "ui/pages/mixer/mixer_icon.h"

#include <QHBoxLayout>

namespace zeph {

MixerCallExitIcon::MixerCallExitIcon(MixerContext context, std::optional<QPointF> tooltipOffset, QString tooltip,
                                     std::function<void()> onSecondaryTap, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_tooltipOffset(tooltipOffset)
    , m_tooltip(std::move(tooltip))
    , m_onSecondaryTap(std::move(onSecondaryTap))
{
    setObjectName(QStringLiteral("MixerCallExitIcon"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_icon = new MixerIcon({.type = MixerIconType::callExit}, this);
    row->addWidget(m_icon);
    if (m_context.mixer) {
        bloc::observe(*m_context.mixer, this, [this](const MixerState &) { rebuild(); });
    } else {
        rebuild();
    }
}

void MixerCallExitIcon::rebuild()
{
    MixerIconProps props;
    props.type = MixerIconType::callExit;
    props.greyed = !m_context.state().voiceEntered;
    props.tooltip = m_tooltip;
    props.tooltipOffset = m_tooltipOffset;
    props.onSecondaryTap = m_onSecondaryTap;
    props.onTap = [context = m_context] { context.send(MixerChannelExit{true, QStringLiteral("clickMixerCallExitIcon")}); };
    m_icon->setProps(std::move(props));
}

} // namespace zeph
