#include "ui/pages/chat/send_bar/message_sender_bar_wrapper.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/relationships/relationships_bloc.h"
#include "ui/pages/chat/send_bar/send_bar_notice.h"

#include <QVBoxLayout>

namespace zeph {

MessageSenderBarWrapper::MessageSenderBarWrapper(Props props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    setObjectName(QStringLiteral("MessageSenderBarWrapper"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_props.relationships) {
        // Only a flip of this user's flag rebuilds: other list changes keep the typed text.
        connect(m_props.relationships.data(), &bloc::BlocBase::stateChanged, this, [this] {
            if (isBlockedNow() != m_blocked) {
                rebuild();
            }
        });
    }
    rebuild();
}

bool MessageSenderBarWrapper::isBlockedNow() const
{
    if (m_props.isBlocked) {
        return m_props.isBlocked(m_props.uid);
    }
    return m_props.relationships && m_props.relationships->state().isBlocked(m_props.uid);
}

void MessageSenderBarWrapper::rebuild()
{
    delete m_content;
    m_bar = nullptr;
    m_blocked = isBlockedNow();
    if (m_blocked) {
        const RestrictedSendBarSlots &restricted = m_props.restricted;
        m_content = restricted.blockedBar ? restricted.blockedBar(m_props.uid, m_props.bar.tree)
                                          : new SendBarNotice(QStringLiteral("不能向黑名单用户发送消息"));
    } else {
        SendBar::Props props = m_props.bar;
        const QString name = m_props.nameOf ? m_props.nameOf(m_props.uid) : QString();
        props.hintText = QStringLiteral("发送给 ") + name;
        props.baseHint = props.hintText;
        props.showMusicBot = false;
        props.mentionsEnabled = false;
        m_bar = new SendBar(std::move(props));
        m_content = m_bar;
    }
    layout()->addWidget(m_content);
}

} // namespace zeph
