#pragma once

#include "app_theme/message_theme.h"
#include "data/models/message.h"
#include "message_container/message_container.h"
#include "ui/pages/chat/messages/blocks/media_block.h"
#include "ui/pages/chat/messages/list_layout/message_row_factory.h"
#include "ui/pages/chat/messages/message_decoration/message_content_block.h"
#include "ui/pages/chat/messages/message_decoration/message_header_layout.h"
#include "ui/pages/chat/messages/message_decoration/message_hovering.h"
#include "ui/pages/chat/messages/message_decoration/message_row_holders.h"
#include "ui/widgets/user/user_source.h"
#include "ui/widgets/user/view_sources.h"
#include "uikit/text_and_icons/glyph_line.h"

#include <QPen>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVariantAnimation;

namespace ui {
class MessageCapsule;
}

namespace zeph {

class ChattingBloc;
class MessageActions;
class MessageLinkOpener;
struct MessageActionHooks;
class UserAvatar;
class UserCardPresenter;

/// One footer item: a status text or a button.
struct MessageFooterItem {
    enum class Kind { text, resend, cancelUpload, startDownload, cancelDownload };
    Kind kind = Kind::text;
    QString label;
    bool error = false; ///< red text / warning button
};

/// The footer of a message by its kind and state; empty when nothing is to be said.
[[nodiscard]] QList<MessageFooterItem> messageFooterItems(const Message &message, bool debugState = false);

/// Where everything of a row goes at a width: a pure function of the message, what the list
/// tells about its neighbours, the width and the theme, so the list's height cache and the
/// painted row always agree.
struct MessageRowGeometry {
    int height = 0;
    bool empty = true;            ///< marker, deleted or recalled: nothing drawn
    std::optional<QRect> divider; ///< the date line
    QRect body;                   ///< the lit area (row container)
    QRect avatar;
    QRect header;
    QRect quote;                  ///< reply quote (24 px, blank while the quoted message is missing), below the text
    QRect block;                  ///< the kind's content block: at the content's top left, as wide as the width it was measured at
    /// Where a live view of the content goes: for cards (every kind but text) the column as
    /// wide as the wider of card and footer, within the content's width; for text the block.
    QRect live;
    QRect frame;                  ///< framed content, including frame
    QRect content;                ///< the content inside the frame
    QRect footer;
    QList<QRect> chips;           ///< one per reaction
    QRect toolbarSlot;
    message_container::MessageContainerDecorationType decoration = message_container::MessageContainerDecorationType::none;
    QString contentText;
    bool notText = false;
};

[[nodiscard]] MessageRowGeometry layoutMessageRow(const Message &message, const MessageRowContext &context, int width,
                                                  const app_theme::MessageTheme &theme);

/// What rows do beyond themselves: actions of the toolbar, footer buttons and avatar menus.
/// Unset entries leave their buttons inert.
struct MessageRowActions {
    std::function<void(const Message &, QPoint globalPos)> reaction;
    std::function<void(const Message &)> reply;
    std::function<void(const Message &, QPoint globalPos)> more;
    std::function<void(const Message &, MessageFooterItem::Kind)> footer;
    std::function<void(const QString &messageId, const QString &emoji, bool add)> setReaction;
    /// A secondary click on a sender's avatar (the page's member menu); none: nothing.
    std::function<void(const Message &, QPoint globalPos)> avatarMenu;
    QPointer<ChattingBloc> chatting; ///< the chat holder media bodies talk to
    /// Run after a picture of a row opened the image viewer (the pinned panel closes itself).
    std::function<void()> afterImagePreview;
    /// The menu, emoji panel and reply of every row; when set, the toolbar's buttons and a
    /// right click go through the row's `MessageActions` instead of the three hooks above.
    std::shared_ptr<MessageActionHooks> messageActions;
    /// Where tapped links of the content go; unset opens them on the desktop.
    std::shared_ptr<MessageLinkOpener> links;
    /// Where rows show pictures and profile cards from, and where rows bound outside a timeline
    /// (without a timeline item) read their senders and mentioned members once, at bind; unset:
    /// `currentViewSources()`. Timeline rows get their people from the holder's item and follow
    /// nothing themselves.
    std::optional<ViewSources> views;
    /// The holders above the page, as the page that built the list handed them over.
    MessageRowHolders holders;
    /// Where invitation cards read their details; unset: the chat holder's session.
    InvitationDetailsLookup invitationDetails;
};

/// A full timeline row: divider and gap, avatar, header, content in its frame, footer and
/// reactions, lit while hovered through its list's shared hover scope.
class MessageRow final : public QWidget {
    Q_OBJECT
public:
    explicit MessageRow(QWidget *parent = nullptr, MessageHoverScope scope = MessageHoverScope::messageList,
                        std::shared_ptr<MessageRowActions> actions = {});
    ~MessageRow() override;

    void bind(const Message &message, const MessageRowContext &context);
    [[nodiscard]] int heightAt(int width) const;
    /// The chat holder of this row's page (null in lists without one, e.g. the pinned panel).
    [[nodiscard]] ChattingBloc *chatting() const;
    /// What the row reaches beyond itself, as its list handed it over.
    [[nodiscard]] const MessageRowActions &actions() const { return *m_actions; }
    /// What runs after a picture of this row opened the viewer (may be empty).
    [[nodiscard]] std::function<void()> afterImagePreview() const;
    [[nodiscard]] const Message *message() const { return m_message ? &*m_message : nullptr; }
    [[nodiscard]] const MessageRowGeometry &geometryNow() const { return m_geometry; }
    [[nodiscard]] bool lit() const { return m_lit; }
    [[nodiscard]] qreal highlight() const { return m_highlight; }
    [[nodiscard]] ui::MessageCapsule *capsule() const { return m_capsule; }
    [[nodiscard]] UserAvatar *avatar() const { return m_avatar; }
    [[nodiscard]] UserCardPresenter *cards() const;
    [[nodiscard]] app_theme::MessageTheme theme() const;
    /// The row's menu and emoji panel (made on first use; null without action hooks).
    [[nodiscard]] MessageActions *messageActions();
    [[nodiscard]] bool pressed() const { return m_pressed; }
    /// What the row has done since it was made: binds that changed what it shows (a bind with
    /// the same message, context and item does nothing), layouts, measures (`heightAt`) and
    /// paints.
    struct Counts {
        int binds = 0;
        int layouts = 0;
        int measures = 0;
        int paints = 0;
    };
    [[nodiscard]] Counts counts() const { return m_counts; }
    /// The item the row shows its message with (the holder's, or read from its source).
    [[nodiscard]] const TimelineItem &item() const { return m_context.item; }
    /// The chat holder of its actions arrived after the bind (the pinned panel learns it when
    /// shown): the content's live view is made again, so what it asks goes through the holder.
    void holderArrived();
    /// The offset of the content's selectable text nearest to `point`, or -1 (no such text).
    [[nodiscard]] int textOffsetAt(const QPoint &point) const;
    /// A control floating over the rows of `list` (in its coordinates; null for none): the hover
    /// toolbar of a row it would cover moves left of it.
    static void setToolbarObstacle(QWidget *list, const QRect &obstacle);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setPressed(bool pressed);
    void openLink(const QString &link);
    void relayout();
    /// The marker before the oldest message shows the welcome block of an area's home page.
    void bindFirstMessage(bool other);
    void onHoverChanged();
    void setLit(bool lit);
    void updateCapsule();
    void placeCapsule();
    void bindAvatar();
    /// A row outside a timeline asks its source for an unknown sender (once per message).
    void requestSender();
    /// The user source a row outside a timeline reads people from.
    [[nodiscard]] ViewSources views() const;
    [[nodiscard]] UserSource &users() const { return views().users; }
    /// The item of a row bound without one: its people as its source knows them now.
    [[nodiscard]] TimelineItem itemFromSource(const Message &message) const;
    /// Works out what the next paints draw (header, badges, texts, footer), after a layout.
    void preparePaint(const app_theme::MessageTheme &theme);
    void paintHeader(QPainter &p);
    void paintFooter(QPainter &p);
    void paintReactions(QPainter &p);

    MessageHoverScope m_scope;
    std::shared_ptr<MessageRowActions> m_actions;
    std::optional<Message> m_message;
    MessageRowContext m_context;
    MessageRowGeometry m_geometry;
    /// What a paint draws beyond the geometry, made at bind and relayout so a paint only draws.
    /// Texts are shaped here into glyph lines, so a paint draws them without laying them out.
    struct FooterText {
        QRect box;
        ui::GlyphLine shown; ///< elided to what the buttons leave
        bool error = false;
    };
    struct FooterButton {
        ui::GlyphLine label;
        QRectF icon;
        MessageFooterItem::Kind kind = MessageFooterItem::Kind::text;
        bool error = false;
    };
    struct Chip {
        ui::GlyphLine emoji;
        ui::GlyphLine count;
    };
    struct PaintModel {
        app_theme::MessageTheme theme;
        MessageHeaderLayout header;
        ui::GlyphLine name;
        ui::GlyphLine time;
        QPen namePen;
        QPen timePen;
        ui::GlyphLine date;   ///< the divider's text, elided
        bool quoted = false;  ///< the quoted message is known
        ui::GlyphLine quote;  ///< its text, elided
        QList<FooterText> footerTexts;
        QList<FooterButton> footerButtons;
        QList<Chip> chips;
        std::shared_ptr<const MessageContentPrepared> content;
    };
    PaintModel m_paint;
    bool m_lit = false;
    qreal m_highlight = 0;
    QVariantAnimation *m_fade = nullptr;
    UserAvatar *m_avatar = nullptr;
    ui::MessageCapsule *m_capsule = nullptr;
    bool m_capsuleForBot = false;
    QPointer<QWidget> m_first;
    mutable UserCardPresenter *m_cards = nullptr;
    mutable Counts m_counts;
    MessageActions *m_messageActions = nullptr;
    QWidget *m_blockWidget = nullptr;
    const MessageContentBlock *m_blockWidgetOwner = nullptr;
    bool m_pressed = false;
    MessageContentHit m_pressHit;
    /// What the row shows now has been painted since it was laid out or shown.
    bool m_painted = false;
};

/// The row factory of the timeline.
class MessageRowsFactory final : public MessageRowFactory {
public:
    explicit MessageRowsFactory(std::shared_ptr<MessageRowActions> actions = {});
    [[nodiscard]] QWidget *create(QWidget *parent) override;
    void bind(QWidget *row, const Message &message, const MessageRowContext &context) override;
    [[nodiscard]] int heightForWidth(QWidget *row, int width) override;
    [[nodiscard]] QString text(const Message &message, const TimelineItem &item) const override;
    [[nodiscard]] int textOffsetAt(QWidget *row, const QPoint &point) const override;
    [[nodiscard]] MessageRowHolders holders() const override { return m_actions->holders; }
    /// The content block's kind (its live view), and the first-message marker apart.
    [[nodiscard]] quintptr rowKind(const Message &message) const override;
    /// Actions that send the footer buttons' events to `bloc`, and the menus' recall and delete
    /// (unless `hooks` has its own); the rest of the menus' reach comes from `hooks`.
    /// `avatarMenu`: the menu of a secondary click on a person's avatar (the page's member menu).
    /// `holders`: what the rows reach above the page (reactions, the welcome block, reports and
    /// invitation cards as the tree's session); none leaves that inert.
    [[nodiscard]] static std::unique_ptr<MessageRowFactory> forBloc(
        ChattingBloc &bloc, std::shared_ptr<MessageActionHooks> hooks = {},
        std::function<void(const Message &, QPoint globalPos)> avatarMenu = {}, MessageRowHolders holders = {},
        std::optional<ViewSources> views = {});

private:
    std::shared_ptr<MessageRowActions> m_actions;
};

/// The name colour of a sender: bots mint, VIP and service accounts teal, others dimmed.
[[nodiscard]] QRgb messageSenderNameColor(bool isBot, bool isVipOrService);

} // namespace zeph
