#include "ui/pages/chat/messages/message_decoration/message_actions.h"

#include "etc/helpers/clipboard_service.h"
#include "etc/helpers/selection_service.h"
#include "etc/toast/toast_service.h"
#include "select/context_menu_mixin.h"
#include "timing/durations.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/widgets/user/emoji_picker_presenter.h"

#include <QTimer>

namespace zeph {

MessageActions::MessageActions(QWidget *row, std::shared_ptr<MessageActionHooks> hooks, MessageHoverScope scope)
    : QObject(row)
    , m_row(row)
    , m_hooks(hooks ? std::move(hooks) : std::make_shared<MessageActionHooks>())
    , m_scope(scope)
    , m_menu(new select_ui::ContextMenuMixin(row))
    , m_emoji(new EmojiPickerPresenter(row, m_hooks->emojiPanel))
{
    // Every way the menu closes (a pick, a click outside) lets the row go dark again.
    connect(m_menu, &select_ui::ContextMenuMixin::menuDismissed, this, [this] {
        if (!m_emoji->isOpen()) {
            unmark();
        }
    });
    m_emoji->onDismissed = [this] {
        if (!m_menu->isOpen()) {
            unmark();
        }
    };
}

MessageActions::~MessageActions()
{
    m_emoji->onDismissed = nullptr;
    disconnect(m_menu, nullptr, this, nullptr);
    m_menu->dismissMenu();
    m_emoji->dismissEmojiPanel();
    unmark();
}

void MessageActions::unmark()
{
    if (!m_marked.isEmpty()) {
        MessageHoverNotifier::scope(m_scope).removeSelectingByMessageId(std::exchange(m_marked, QString()));
    }
}

QList<MessageActionEntry> MessageActions::entries(const Message &message) const
{
    MessageActionInput input;
    input.privileges = m_hooks->privileges ? m_hooks->privileges() : MessagePrivileges{};
    input.pinned = m_hooks->isPinned && m_hooks->isPinned(message.id());
    input.selection = m_hooks->selection ? m_hooks->selection() : SelectionService::instance().plainText();
    // The names the row shows its message with, as its timeline resolved them.
    if (const auto *row = qobject_cast<const MessageRow *>(m_row.data()); row && row->message() && row->message()->id() == message.id()) {
        input.nameOf = row->item().nameLookup();
    }
    return messageActionEntries(message, input);
}

bool MessageActions::showContextMenu(const Message &message, QPoint globalPos)
{
    const auto list = entries(message);
    if (list.isEmpty() || !m_row) {
        return false;
    }
    m_marked = message.id();
    MessageHoverNotifier::scope(m_scope).addSelectingByMessageId(m_marked);
    std::vector<select_ui::ContextMenuAction> actions;
    QPointer<MessageActions> self(this);
    for (const auto &entry : list) {
        actions.push_back(select_ui::ContextMenuAction::make(entry.text, {.onTap = [self, message, entry] {
                                                                  if (self) {
                                                                      self->run(message, entry);
                                                                  }
                                                              }}));
    }
    select_ui::ContextMenuOptions options;
    options.menuWidth = kMenuWidth;
    options.popMode = select_ui::PopMode::offsetMode;
    QWidget *window = m_row->window();
    m_menu->showContextMenu(window->mapFromGlobal(globalPos), std::move(actions), options);
    return true;
}

void MessageActions::dismissMenu()
{
    m_menu->dismissMenu();
}

void MessageActions::showEmojiPanel(const Message &message, QPoint globalPos)
{
    if (m_emoji->isOpen() || !m_row) {
        return;
    }
    m_marked = message.id();
    MessageHoverNotifier::scope(m_scope).addSelectingByMessageId(m_marked);
    auto hooks = m_hooks;
    m_emoji->showEmoji(
        true,
        [hooks, message](const Emoji &emoji) {
            if (hooks->react) {
                hooks->react(message, emoji);
            }
        },
        m_row->window()->mapFromGlobal(globalPos), {PanelType::emoji});
}

void MessageActions::dismissEmojiPanel()
{
    m_emoji->dismissEmojiPanel();
}

void MessageActions::replyMessage(const Message &message)
{
    if (m_hooks->reply) {
        m_hooks->reply(message);
    }
    const QString areaId = m_hooks->replyAreaId ? m_hooks->replyAreaId() : message.common().areaId;
    const QString uid = message.common().senderUid;
    if (areaId.isEmpty() || uid.isEmpty() || (m_hooks->isSelf && m_hooks->isSelf(uid))) {
        return; // no mention in direct chats, nor of oneself
    }
    auto hooks = m_hooks;
    // Bound to this object: a timer that fires after the row has gone does nothing.
    QTimer::singleShot(timing::scaled(kMentionDelay), this, [hooks, uid] {
        if (hooks->mentionReply) {
            hooks->mentionReply(uid);
        }
    });
}

void MessageActions::copyText(const QString &text)
{
    const bool copied = m_hooks->copy ? m_hooks->copy(text) : ClipboardService::copy(text);
    if (copied) {
        ToastService::success(QStringLiteral("已复制"));
    } else {
        ToastService::error(QStringLiteral("复制失败"));
    }
}

void MessageActions::run(const Message &message, const MessageActionEntry &entry)
{
    auto *files = m_hooks->files.get();
    const bool text = message.kind() == MessageKind::text;
    switch (entry.action) {
    case MessageAction::reply:
        replyMessage(message);
        break;
    case MessageAction::pin:
    case MessageAction::unpin: {
        const bool isTop = entry.action == MessageAction::pin;
        if (m_hooks->togglePin) {
            m_hooks->togglePin(message, isTop);
        }
        break;
    }
    case MessageAction::copy:
        if (text) {
            copyText(entry.copyText);
        } else if (files) {
            files->copyFile(message);
        }
        break;
    case MessageAction::saveAs:
        if (files) {
            files->saveAs(message);
        }
        break;
    case MessageAction::openFolder:
        if (files) {
            files->openFolder(message);
        }
        break;
    case MessageAction::addSticker:
        if (files) {
            files->addSticker(message);
        }
        break;
    case MessageAction::recall:
        if (m_hooks->recall) {
            m_hooks->recall(message);
        }
        break;
    case MessageAction::remove:
        if (m_hooks->remove) {
            m_hooks->remove(message);
        }
        break;
    case MessageAction::report:
        if (m_hooks->report) {
            m_hooks->report(m_row, message);
        }
        break;
    }
}

} // namespace zeph
