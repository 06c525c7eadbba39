#include "ui/pages/chat/top_messages/top_message_bar_wrapper.h"

#include "bloc/observe.h"
#include "logic/bloc/top_message/top_message_bloc.h"

#include <QVBoxLayout>

namespace zeph {

// ---- wrapper ----

TopMessageBarWrapper::TopMessageBarWrapper(TopMessageBloc &bloc, QWidget *parent, TopMessageNames names)
    : QWidget(parent)
    , m_bloc(bloc)
    , m_names(std::move(names))
{
    setObjectName(QStringLiteral("TopMessageBarWrapper"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    bloc::observeSelect(
        bloc, this, [](const TopMessageState &s) { return std::make_pair(s.showBar, s.barMessageId); },
        [this](const std::pair<bool, QString> &key) { rebuild(key.first, key.second); });
}

void TopMessageBarWrapper::rebuild(bool showBar, const QString &)
{
    ++m_rebuilds;
    const auto message = m_bloc.state().barMessage();
    if (!showBar || !message) {
        delete m_bar; // its panel goes with it
        setFixedHeight(0);
        hide();
        return;
    }
    // Another bar message keeps the bar itself, and so the panel it opened.
    if (m_bar) {
        m_bar->setMessage(*message);
    } else {
        m_bar = new TopMessageBar(m_bloc, *message, this, m_names);
        layout()->addWidget(m_bar);
    }
    setFixedHeight(m_bar->sizeHint().height());
    show();
}

} // namespace zeph
