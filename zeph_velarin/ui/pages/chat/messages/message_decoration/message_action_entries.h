#pragma once

#include "data/models/mention_tools.h"
#include "data/models/message.h"

#include <QList>
#include <QString>

namespace zeph {

/// The seven kinds of message that offer actions.
enum class MessageActionKind { text, image, video, audio, file, sticker, invite };

/// The action kind of a message; none for the first-message marker.
[[nodiscard]] std::optional<MessageActionKind> messageActionKind(const Message &message);

/// What a menu entry does.
enum class MessageAction { reply, pin, unpin, copy, saveAs, openFolder, addSticker, recall, report, remove };

/// The area privileges that decide pin and recall; none in a direct chat.
struct MessagePrivileges {
    bool canEditTopMessage = false; ///< "TOP_MESSAGE"
    bool canRecallMessage = false;  ///< "RECALL_MESSAGE"
    friend bool operator==(const MessagePrivileges &, const MessagePrivileges &) = default;
};

/// One visible entry of a message's menu.
struct MessageActionEntry {
    MessageAction action = MessageAction::copy;
    QString text;     ///< "回复", "置顶", …
    QString icon;     ///< the menu icon's asset path
    /// Text copy only: what "复制" puts on the clipboard.
    QString copyText;
    friend bool operator==(const MessageActionEntry &, const MessageActionEntry &) = default;
};

/// Everything the entry lists depend on, read when the menu opens.
struct MessageActionInput {
    MessagePrivileges privileges;
    bool pinned = false;       ///< the pinned list holds the message
    QString selection;         ///< the message list's selected text, "" for none
    MentionTools::MentionNames nameOf; ///< for mention markers in a text's copy
};

namespace MessageActionRules {
[[nodiscard]] bool canEditTopMessage(const Message &message, const MessagePrivileges &privileges);
[[nodiscard]] bool canAddTopMessage(const Message &message, const MessagePrivileges &privileges, bool pinned);
[[nodiscard]] bool canRemoveTopMessage(const Message &message, const MessagePrivileges &privileges, bool pinned);
/// Decides "撤回": never for a failed message; always for one's own; else the area privilege.
[[nodiscard]] bool canRecallTopMessage(const Message &message, const MessagePrivileges &privileges);
/// The text "复制" copies: the selection when there is one, else the body; the raw body for
/// a failed message, else with mention markers as names.
[[nodiscard]] QString textCopy(const Message &message, const MessageActionInput &input);
/// The menu text of an action.
[[nodiscard]] QString textOf(MessageAction action);
} // namespace MessageActionRules

/// The visible menu entries of a message of any kind, in menu order; empty when no menu opens.
/// A pure function of the message (its kind, status, sender, attachment), the privileges, the
/// pinned state and the selection.
[[nodiscard]] QList<MessageActionEntry> messageActionEntries(const Message &message, const MessageActionInput &input);

} // namespace zeph
