#include "ui/widgets/local_accompaniment/local_accompaniment_button.h"

#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_mixin.h"

#include <QVBoxLayout>

namespace zeph {

LocalAccompanimentButton::LocalAccompanimentButton(LocalAccompanimentBloc *bloc, std::function<bool()> isScreenSharing, QWidget *parent)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_isScreenSharing(std::move(isScreenSharing))
{
    setObjectName(QStringLiteral("LocalAccompanimentButton"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_icon = new ui::BoxedIcon({.source = QStringLiteral("assets/vectors/area/music.svg"), .size = 20.0});
    m_icon->setObjectName(QStringLiteral("music"));
    layout->addWidget(m_icon);
    m_menu = new LocalAccompanimentMixin(this, bloc);
    if (bloc != nullptr) {
        connect(bloc, &bloc::BlocBase::stateChanged, this, &LocalAccompanimentButton::refresh);
    }
    refresh();
}

void LocalAccompanimentButton::refresh()
{
    const bool sharing = m_isScreenSharing && m_isScreenSharing();
    const bool playing = m_bloc && m_bloc->state().isPlay;
    ui::BoxedIconProps props;
    props.size = 20.0;
    props.tooltipConstraints = QSizeF(164, 60);
    QPointer<LocalAccompanimentButton> self(this);
    if (sharing) {
        props.source = QStringLiteral("assets/vectors/area/music.svg");
        props.disabled = true;
        props.tooltip = kSharingTip;
    } else {
        props.source = playing ? QStringLiteral("assets/vectors/area/music_play.svg") : QStringLiteral("assets/vectors/area/music.svg");
        props.stateImages = playing;
        props.selected = playing;
        props.tooltip = playing ? m_bloc->state().title : kIdleTip;
        props.onTapUp = [self](QPoint at) {
            if (self) {
                self->open(self->m_icon->mapToGlobal(at));
            }
        };
    }
    m_icon->setProps(props);
    m_icon->setAccessibleName(props.tooltip);
}

void LocalAccompanimentButton::open(QPoint globalPosition)
{
    m_menu->showLocalAccompanimentContextMenu(globalPosition, window()->height() - 40.0);
}

} // namespace zeph
