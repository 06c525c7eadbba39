#include "ui/pages/chat/top_messages/top_message_bar.h"

#include "logic/bloc/top_message/top_message_bloc.h"
#include "ui/pages/chat/top_messages/top_message_list_presenter.h"

#include <QVBoxLayout>

namespace zeph {

// ---- bar ----

TopMessageBar::TopMessageBar(TopMessageBloc &bloc, const Message &message, QWidget *parent, TopMessageNames names)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_message(message)
    , m_presenter(std::make_unique<TopMessageListPresenter>(bloc))
    , m_text(new TopMessageText(message, nullptr, std::move(names)))
    , m_container(new TopMessageBarContainer(bloc, m_text, [this] { click(); }))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_container);
}

TopMessageBar::~TopMessageBar() = default;

void TopMessageBar::setMessage(const Message &message)
{
    m_message = message;
    m_text->setMessage(message);
}

void TopMessageBar::click()
{
    if (m_bloc.isClosed()) {
        return;
    }
    const QString barMessageId = m_bloc.state().barMessageId;
    m_presenter->showTopMessageList(barMessageId);
    m_bloc.add(TopMessageScrollToMessage::message(m_message, true));
}

} // namespace zeph
