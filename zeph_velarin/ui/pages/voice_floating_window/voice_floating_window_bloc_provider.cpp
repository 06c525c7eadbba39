#include "ui/pages/voice_floating_window/voice_floating_window_bloc_provider.h"

#include "logic/bloc/area_cache/area_bloc_cache.h"
#include "logic/bloc/mixer/mixer_bloc.h"
#include "logic/cubit/internet/floating_window_tooltip_cubit.h"

#include <QVBoxLayout>

namespace zeph {

VoiceFloatingWindowBlocProvider::VoiceFloatingWindowBlocProvider(VoiceFloatingContext context, Build build, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
    , m_tooltip(new FloatingWindowTooltipCubit(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_context.mixer.mixer) {
        connect(m_context.mixer.mixer, &bloc::BlocBase::stateChanged, this, &VoiceFloatingWindowBlocProvider::follow);
    }
    follow();
    if (build) {
        if (QWidget *content = build(*this)) {
            layout->addWidget(content);
        }
    }
}

VoiceFloatingWindowBlocProvider::~VoiceFloatingWindowBlocProvider()
{
    // The page's views go first: they hold the tooltip holder by pointer.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_tooltip->close();
}

void VoiceFloatingWindowBlocProvider::follow()
{
    const QString areaId = m_context.mixer.state().channelAreaId;
    m_area = areaId.isEmpty() ? nullptr : AreaBlocCache::instance().find(areaId);
}

} // namespace zeph
