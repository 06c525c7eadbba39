#include "ui/pages/mixer/disabled_tooltip.h"

#include "bloc/observe.h"
#include "ui/pages/mixer/disabled_count_down.h"
#include "ui/pages/mixer/mixer_tooltip.h"

#include <QHBoxLayout>

namespace zeph {

DisabledTooltip::DisabledTooltip(MixerContext context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    setObjectName(QStringLiteral("DisabledTooltip"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    if (m_context.mixer) {
        bloc::observeSelect(*m_context.mixer, this,
                            [](const MixerState &state) { return std::pair(state.forceMutedEndTime, state.isIdentityGroupMuted()); },
                            [this](const auto &) { rebuild(); });
    } else {
        rebuild();
    }
}

QString DisabledTooltip::text() const
{
    if (auto *countDown = qobject_cast<DisabledCountDown *>(m_shown)) {
        return countDown->text();
    }
    if (auto *tooltip = qobject_cast<MixerTooltip *>(m_shown)) {
        return tooltip->text();
    }
    return {};
}

void DisabledTooltip::rebuild()
{
    const MixerState &state = m_context.state();
    const bool forceMuted = state.isForceMuted(m_context.nowMs());
    if (forceMuted) {
        if (auto *countDown = qobject_cast<DisabledCountDown *>(m_shown)) {
            countDown->setEndTime(state.forceMutedEndTime);
            return;
        }
    } else if (qobject_cast<MixerTooltip *>(m_shown) != nullptr) {
        return;
    }
    delete m_shown;
    m_shown = forceMuted ? static_cast<QWidget *>(new DisabledCountDown(state.forceMutedEndTime, [context = m_context] {
        return context.nowMs();
    }, this))
                         : new MixerTooltip(kIdentityMuted, this);
    layout()->addWidget(m_shown);
}

} // namespace zeph
