#pragma once

#include "constants/emoji.h"
#include "ui/pages/chat/messages/message_decoration/message_action_entries.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "ui/widgets/user/emoji_picker_presenter.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

namespace select_ui {
class ContextMenuMixin;
}

namespace zeph {

/// The operations on a media message's local file that its menu offers ("复制" of file-backed
/// kinds, "另存为", "打开文件夹", "添加到表情").
class FileMessageActionHandler {
public:
    virtual ~FileMessageActionHandler() = default;
    virtual void copyFile(const Message &message) = 0;
    virtual void saveAs(const Message &message) = 0;
    virtual void openFolder(const Message &message) = 0;
    virtual void addSticker(const Message &message) = 0;
};

/// What message actions reach beyond the row: the holders above the chat page, each through a
/// narrow hook. An unset hook leaves its part out (no privileges, nothing pinned, no reply…).
struct MessageActionHooks {
    /// The page's area privileges now (none in a direct chat).
    std::function<MessagePrivileges()> privileges;
    /// Whether the pinned list holds the message now.
    std::function<bool(const QString &messageId)> isPinned;
    /// Pins (true) or unpins a message; unset does nothing (a timeline's rows send it to the
    /// timeline's engine).
    std::function<void(const Message &message, bool isTop)> togglePin;
    /// Quotes the message in the send bar and gives the send bar's field the focus.
    std::function<void(const Message &message)> reply;
    /// The send bar's area id ("" in a direct chat); unset takes the message's own.
    std::function<QString()> replyAreaId;
    /// Whether `uid` is the signed-in user's (a reply mentions nobody then); unset: nobody is.
    std::function<bool(const QString &uid)> isSelf;
    /// Inserts a mention of the author into the composer unless one is there.
    std::function<void(const QString &uid)> mentionReply;
    /// Adds my reaction with the emoji to the message.
    std::function<void(const Message &message, const Emoji &emoji)> react;
    std::function<void(const Message &message)> recall;
    std::function<void(const Message &message)> remove;
    /// Opens the report form over `context`'s window, as the page's session; unset: nothing.
    std::function<void(QWidget *context, const Message &message)> report;
    /// Puts text on the clipboard, true on success; unset uses the system clipboard.
    std::function<bool(const QString &text)> copy;
    /// The message list's selected text; unset reads the selection service.
    std::function<QString()> selection;
    std::shared_ptr<FileMessageActionHandler> files;
    /// Enters the channel of an invitation link's code (the channel invitation holder).
    std::function<void(const QString &code)> enterInvitation;
    /// The panel of the rows' emoji pickers (empty: the picker's plain panel).
    EmojiPanelFactory emojiPanel;
    /// "添加到表情" of the default file actions (the page's sticker holder; unset adds nothing).
    std::function<void(const Sticker &)> addSticker;
};

/// The actions of one message row: its context menu (180 px wide, the row held lit while it
/// is open), its emoji panel (one per row) and the reply shortcut. Lives as long as its row.
class MessageActions final : public QObject {
    Q_OBJECT
public:
    static constexpr int kMenuWidth = 180;
    static constexpr std::chrono::milliseconds kMentionDelay{300};

    MessageActions(QWidget *row, std::shared_ptr<MessageActionHooks> hooks,
                   MessageHoverScope scope = MessageHoverScope::messageList);
    ~MessageActions() override;

    /// The visible entries for the message now.
    [[nodiscard]] QList<MessageActionEntry> entries(const Message &message) const;
    /// Opens the menu at the global position when an entry is visible; false when nothing opens.
    bool showContextMenu(const Message &message, QPoint globalPos);
    void dismissMenu();
    /// Opens the emoji page of the picker at the global position (never a second one).
    void showEmojiPanel(const Message &message, QPoint globalPos);
    void dismissEmojiPanel();
    void replyMessage(const Message &message);
    /// Runs what a chosen entry does.
    void run(const Message &message, const MessageActionEntry &entry);

    [[nodiscard]] select_ui::ContextMenuMixin *menu() const { return m_menu; }
    [[nodiscard]] EmojiPickerPresenter *emoji() const { return m_emoji; }
    [[nodiscard]] const MessageActionHooks &hooks() const { return *m_hooks; }

private:
    void copyText(const QString &text);
    void unmark();

    QPointer<QWidget> m_row;
    std::shared_ptr<MessageActionHooks> m_hooks;
    MessageHoverScope m_scope;
    select_ui::ContextMenuMixin *m_menu;
    EmojiPickerPresenter *m_emoji;
    QString m_marked; ///< the message this row holds lit, "" for none
};

} // namespace zeph
