#include "ui/pages/chat/top_messages/hide_top_message_bar_button.h"

#include "logic/bloc/top_message/top_message_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"

#include <QHBoxLayout>
#include <QPointer>

namespace zeph {

// ---- hide button ----

HideTopMessageBarButton::HideTopMessageBarButton(TopMessageBloc &bloc, QWidget *parent)
    : QWidget(parent)
{
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/chat/dismiss.svg");
    props.size = 16;
    QPointer<TopMessageBloc> holder(&bloc);
    props.onTap = [holder] {
        if (holder && !holder->isClosed()) {
            holder->add(TopMessageHideBar{});
        }
    };
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
    setFixedSize(16, 16);
}

} // namespace zeph
