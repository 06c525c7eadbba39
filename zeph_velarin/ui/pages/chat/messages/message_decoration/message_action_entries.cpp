#include "ui/pages/chat/messages/message_decoration/message_action_entries.h"

#include "select/context_menu_action.h"

namespace zeph {
namespace MessageActionRules {

bool canEditTopMessage(const Message &message, const MessagePrivileges &privileges)
{
    // Direct chats have no pinned messages.
    return message.state() != MessageStatus::failed && ExtensionMessageTimestamp::isInArea(message)
        && privileges.canEditTopMessage;
}

bool canAddTopMessage(const Message &message, const MessagePrivileges &privileges, bool pinned)
{
    return canEditTopMessage(message, privileges) && !pinned;
}

bool canRemoveTopMessage(const Message &message, const MessagePrivileges &privileges, bool pinned)
{
    return canEditTopMessage(message, privileges) && pinned;
}

bool canRecallTopMessage(const Message &message, const MessagePrivileges &privileges)
{
    if (message.state() == MessageStatus::failed) {
        return false;
    }
    if (message.common().fromSelf) {
        return true;
    }
    return ExtensionMessageTimestamp::isInArea(message) && privileges.canRecallMessage;
}

QString textCopy(const Message &message, const MessageActionInput &input)
{
    if (!input.selection.isEmpty()) {
        return input.selection;
    }
    const auto *text = message.as<TextMessage>();
    const QString body = text ? text->content : QString();
    if (message.state() == MessageStatus::failed) {
        return body;
    }
    const MentionTools::MentionNames none = [](const QString &) { return std::optional<QString>(); };
    return MentionTools::translateMention(body, input.nameOf ? input.nameOf : none);
}

QString textOf(MessageAction action)
{
    switch (action) {
    case MessageAction::reply: return QStringLiteral("回复");
    case MessageAction::pin: return QStringLiteral("置顶");
    case MessageAction::unpin: return QStringLiteral("取消置顶");
    case MessageAction::copy: return QStringLiteral("复制");
    case MessageAction::saveAs: return QStringLiteral("另存为");
    case MessageAction::openFolder: return QStringLiteral("打开文件夹");
    case MessageAction::addSticker: return QStringLiteral("添加到表情");
    case MessageAction::recall: return QStringLiteral("撤回");
    case MessageAction::report: return QStringLiteral("举报");
    case MessageAction::remove: return QStringLiteral("删除");
    }
    return {};
}

} // namespace MessageActionRules

std::optional<MessageActionKind> messageActionKind(const Message &message)
{
    switch (message.kind()) {
    case MessageKind::text: return MessageActionKind::text;
    case MessageKind::image: return MessageActionKind::image;
    case MessageKind::video: return MessageActionKind::video;
    case MessageKind::audio: return MessageActionKind::audio;
    case MessageKind::file: return MessageActionKind::file;
    case MessageKind::sticker: return MessageActionKind::sticker;
    case MessageKind::invite: return MessageActionKind::invite;
    case MessageKind::first: break;
    }
    return std::nullopt;
}

namespace {

QString fileOrigin(const Message &message)
{
    if (const auto *m = message.as<VideoMessage>()) {
        return m->attachment.originPath;
    }
    if (const auto *m = message.as<AudioMessage>()) {
        return m->attachment.originPath;
    }
    if (const auto *m = message.as<FileMessage>()) {
        return m->attachment.originPath;
    }
    return {};
}

QString fileSaveAs(const Message &message)
{
    if (const auto *m = message.as<VideoMessage>()) {
        return m->attachment.saveAsPath;
    }
    if (const auto *m = message.as<AudioMessage>()) {
        return m->attachment.saveAsPath;
    }
    if (const auto *m = message.as<FileMessage>()) {
        return m->attachment.saveAsPath;
    }
    return {};
}

} // namespace

QList<MessageActionEntry> messageActionEntries(const Message &message, const MessageActionInput &input)
{
    using namespace MessageActionRules;
    const auto kind = messageActionKind(message);
    const MessageStatus status = message.state();
    if (!kind || status == MessageStatus::sending || ExtensionMessageStatus::isDeleted(message)
        || ExtensionMessageStatus::isRecall(message)) {
        return {};
    }
    const auto &common = message.common();
    const bool success = status == MessageStatus::success;
    const bool failed = status == MessageStatus::failed;
    const bool R = success && !common.isBot;
    const bool P = canAddTopMessage(message, input.privileges, input.pinned);
    const bool U = canRemoveTopMessage(message, input.privileges, input.pinned);
    const bool X = canRecallTopMessage(message, input.privileges);
    const bool K = success && !common.fromSelf;
    const bool S = success;
    const bool F = success && (!fileOrigin(message).isEmpty() || !fileSaveAs(message).isEmpty());

    QList<MessageActionEntry> entries;
    auto add = [&entries](MessageAction action, bool visible, const QString &copyText = {}) {
        if (visible) {
            const QString text = textOf(action);
            entries.append({action, text, select_ui::ContextMenuBase::iconFor(text), copyText});
        }
    };
    auto head = [&] {
        add(MessageAction::reply, R);
        add(MessageAction::pin, P);
        add(MessageAction::unpin, U);
    };
    // Video, audio and file messages share one menu; only whether they may be recalled differs.
    auto fileEntries = [&](bool recall) {
        head();
        add(MessageAction::copy, F);
        add(MessageAction::saveAs, F);
        add(MessageAction::openFolder, F);
        add(MessageAction::recall, recall);
        add(MessageAction::report, K);
    };

    switch (*kind) {
    case MessageActionKind::text:
        if (failed) {
            add(MessageAction::copy, true, textCopy(message, input));
            add(MessageAction::remove, true);
            break;
        }
        head();
        add(MessageAction::copy, true, textCopy(message, input));
        add(MessageAction::recall, X);
        add(MessageAction::report, K);
        break;
    case MessageActionKind::image: {
        const auto *image = message.as<ImageMessage>();
        if (failed) {
            add(MessageAction::remove, true);
            break;
        }
        if (!image || image->attachment.filePathThumbnail().isEmpty()) {
            break; // nothing to show or copy yet
        }
        head();
        add(MessageAction::copy, S);
        add(MessageAction::saveAs, S);
        add(MessageAction::recall, X);
        add(MessageAction::report, K);
        break;
    }
    case MessageActionKind::video: {
        if (failed) {
            add(MessageAction::remove, true);
            break;
        }
        const auto *video = message.as<VideoMessage>();
        if (!video || video->attachment.firstFramePath.isEmpty()) {
            add(MessageAction::report, K);
            break;
        }
        fileEntries(X);
        break;
    }
    case MessageActionKind::audio: {
        if (failed) {
            add(MessageAction::remove, true);
            break;
        }
        const auto *audio = message.as<AudioMessage>();
        fileEntries(X && audio && audio->attachment.state() != MessageAttachmentState::missing);
        break;
    }
    case MessageActionKind::file:
        if (failed) {
            add(MessageAction::remove, true);
            break;
        }
        fileEntries(X);
        break;
    case MessageActionKind::sticker: {
        // A failed sticker offers "删除" like the other kinds.
        if (failed) {
            add(MessageAction::remove, true);
            break;
        }
        const auto *sticker = message.as<StickerMessage>();
        if (!sticker || sticker->attachment.path.isEmpty()) {
            break;
        }
        head();
        add(MessageAction::addSticker, S);
        add(MessageAction::copy, S);
        add(MessageAction::saveAs, S);
        add(MessageAction::report, K);
        add(MessageAction::recall, X);
        break;
    }
    case MessageActionKind::invite:
        if (failed) {
            add(MessageAction::remove, true);
            break;
        }
        head();
        add(MessageAction::recall, X);
        break;
    }
    return entries;
}

} // namespace zeph
