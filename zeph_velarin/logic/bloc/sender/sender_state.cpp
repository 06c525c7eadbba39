#include "logic/bloc/sender/sender_state.h"

#include <QStringList>

namespace zeph {

QString toString(SenderMode mode)
{
    switch (mode) {
    case SenderMode::text:
        return QStringLiteral("text");
    case SenderMode::music:
        return QStringLiteral("music");
    case SenderMode::chat:
        return QStringLiteral("chat");
    }
    return {};
}

QString toString(RichEditorButtonType type)
{
    switch (type) {
    case RichEditorButtonType::bold:
        return QStringLiteral("bold");
    case RichEditorButtonType::strikeThrough:
        return QStringLiteral("strikeThrough");
    case RichEditorButtonType::italic:
        return QStringLiteral("italic");
    case RichEditorButtonType::underscore:
        return QStringLiteral("underscore");
    case RichEditorButtonType::important:
        return QStringLiteral("important");
    case RichEditorButtonType::official:
        return QStringLiteral("official");
    }
    return {};
}

std::optional<Message> SenderState::replyMessage() const
{
    if (replyMessages.isEmpty()) {
        return std::nullopt;
    }
    return replyMessages.first();
}

QList<MessageBackgroundStyle> SenderState::backgroundStyles() const
{
    QList<MessageBackgroundStyle> styles;
    for (RichEditorButtonType type : specialStyleList) {
        if (type == RichEditorButtonType::important) {
            styles.append(MessageBackgroundStyle::important);
        } else if (type == RichEditorButtonType::official) {
            styles.append(MessageBackgroundStyle::official);
        }
    }
    return styles;
}

namespace {

QString styleKey(const QList<RichEditorButtonType> &list)
{
    QStringList names;
    for (RichEditorButtonType type : list) {
        names.append(toString(type));
    }
    return names.join(QLatin1Char(','));
}

} // namespace

bool operator==(const SenderState &a, const SenderState &b)
{
    const auto replyA = a.replyMessage();
    const auto replyB = b.replyMessage();
    // The replies match by id and status; compared without building optionals, which GCC 12
    // takes for uninitialised.
    const bool sameReply = replyA.has_value() == replyB.has_value()
        && (!replyA || (replyA->id() == replyB->id() && replyA->state() == replyB->state()));
    return a.mode == b.mode && a.commandState == b.commandState && a.enabledMediaMessage == b.enabledMediaMessage
        && a.textGapSeconds == b.textGapSeconds && sameReply && a.sessionId == b.sessionId
        && a.sendTimestamp == b.sendTimestamp && a.lastSendTimestamp == b.lastSendTimestamp
        && a.lastVibratedTimestamp == b.lastVibratedTimestamp
        && a.chatBotCommandTimestampAvailable == b.chatBotCommandTimestampAvailable && a.lastEditText == b.lastEditText
        && styleKey(a.specialStyleList) == styleKey(b.specialStyleList) && a.areaId == b.areaId;
}

} // namespace zeph
