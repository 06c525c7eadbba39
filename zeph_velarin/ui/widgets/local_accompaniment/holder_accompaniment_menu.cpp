#include "ui/widgets/local_accompaniment/holder_accompaniment_menu.h"

#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_mixin.h"

namespace zeph {

HolderAccompanimentMenu::HolderAccompanimentMenu(LocalAccompanimentBloc *bloc, QObject *parent)
    : AccompanimentMenu(parent)
    , m_bloc(bloc)
    , m_playing(bloc != nullptr && bloc->state().isPlay)
{
    if (bloc != nullptr) {
        connect(bloc, &bloc::BlocBase::stateChanged, this, [this] {
            const bool playing = m_bloc && m_bloc->state().isPlay;
            if (playing != m_playing) {
                m_playing = playing;
                Q_EMIT changed();
            }
        });
    }
}

HolderAccompanimentMenu::~HolderAccompanimentMenu() = default;

void HolderAccompanimentMenu::setView(QWidget *view)
{
    delete m_menu;
    m_menu = view != nullptr ? new LocalAccompanimentMixin(view, m_bloc) : nullptr;
}

bool HolderAccompanimentMenu::isPlay() const { return m_playing; }

void HolderAccompanimentMenu::showAt(QPoint globalPosition)
{
    if (m_menu) {
        m_menu->showLocalAccompanimentContextMenu(globalPosition); // no height limit from the send bar
    }
}

void HolderAccompanimentMenu::dismiss()
{
    if (m_menu) {
        m_menu->dismiss();
    }
}

} // namespace zeph
