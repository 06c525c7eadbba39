#include "ui/pages/chat/send_bar/message_sender_bar_wrapper.h"

#include "logic/bloc/area/area_bloc.h"
#include "ui/pages/chat/send_bar/restricted_send_bar_slots.h"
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
    rebuild();
}

void MessageSenderBarWrapper::rebuild()
{
    delete m_content;
    m_bar = nullptr;
    const bool blocked = m_props.isBlocked && m_props.isBlocked(m_props.uid);
    if (blocked) {
        const RestrictedSendBarSlots &restricted = RestrictedSendBarSlots::installed();
        m_content = restricted.blockedBar ? restricted.blockedBar(m_props.uid)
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
