#include "ui/pages/chat/top_messages/top_message_prefix_wrapper.h"

#include "bloc/observe.h"
#include "logic/bloc/top_message/top_message_bloc.h"

#include <QHBoxLayout>

namespace zeph {

TopMessagePrefixWrapper::TopMessagePrefixWrapper(TopMessageBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_prefix(new TopMessagePrefix(QString(), this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_prefix);
    bloc::observe(bloc, this, [this](const TopMessageState &state) {
        m_prefix->setText(topMessagePrefixText(state.barMessageIndex(), int(state.messages.size())));
    });
}

} // namespace zeph
