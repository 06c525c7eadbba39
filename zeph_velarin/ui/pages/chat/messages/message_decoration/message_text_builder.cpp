#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"

namespace zeph::MessageTextBuilder {

QString body(const Message &message, const NameOf &nameOf)
{
    QString text = MessageExtension::renderText(message, nameOf);
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

QString text(const Message &message, const NameOf &nameOf)
{
    if (ExtensionMessageStatus::isRecall(message)) {
        return QStringLiteral("此消息已撤回");
    }
    const QString name = nameOf ? nameOf(message.common().senderUid).value_or(QString()) : QString();
    return name + QStringLiteral("：") + body(message, nameOf);
}

} // namespace zeph::MessageTextBuilder
