#include "ui/pages/chat/top_messages/top_message_list_button.h"

#include "app_theme/app_colors.h"
#include "bloc/observe.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"
#include "ui/pages/chat/top_messages/top_message_list_parts.h"

#include <QHBoxLayout>

#include <chrono>

namespace zeph {

using namespace top_message_list_parts;

// ---- header button ----

TopMessageListButton::TopMessageListButton(TopMessageBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_presenter(bloc)
{
    setObjectName(QStringLiteral("topMessageList"));
    ui::BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/chat/top_message.svg");
    props.size = 24;
    props.tooltip = QStringLiteral("置顶消息");
    props.onTap = [this] { m_presenter.showTopMessageList(QString()); };
    m_icon = new ui::BoxedIcon(props, this);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_icon);
    TopMessageListPresenter::setButtonKey(this);
    bloc::observeSelect(
        bloc, this, [](const TopMessageState &s) { return s.showList; },
        [this](bool open) {
            ui::BoxedIconProps next = m_icon->props();
            next.color = open ? std::optional<QColor>(QColor::fromRgba(AppColors::textHighlight)) : std::nullopt;
            next.selected = open;
            m_icon->setProps(next);
        });
}

TopMessageListButton::~TopMessageListButton()
{
    m_presenter.close();
}

} // namespace zeph
