#pragma once

#include "data/models/message.h"
#include "logic/bloc/chatting/timeline_people.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QWidget;

namespace zeph {

class MessageTextBlock;

/// What a block works out from a message and a width before it paints (its text laid out, and
/// the like). The row keeps it from one layout to the next, so painting repeats none of it.
struct MessageContentPrepared {
    virtual ~MessageContentPrepared() = default;
};

/// How the row is being touched while its content paints.
struct MessageContentState {
    bool pressed = false; ///< a pointer button is held on the row
    int selectionStart = -1; ///< the list's selection in this row, offsets into the block's text
    int selectionEnd = -1;
    /// What `prepare` answered for this message at the rect's width; null: the block works it out.
    const MessageContentPrepared *prepared = nullptr;
    /// What the row shows of the message's people (null: nobody known).
    const TimelineItem *item = nullptr;
};

/// What lies under a point of the content.
struct MessageContentHit {
    enum class Kind { none, link, mention };
    Kind kind = Kind::none;
    QString target;         ///< the link's text, or the mentioned user id
    bool clickable = false; ///< shows the click cursor and reacts to the pointer
};

/// The content of one message kind inside its row (below the header, inside the frame). A
/// block keeps no per-row state: the row passes the message and its timeline item (the names of
/// the people it mentions, the signed-in uid, the emoji table) each time, so one block serves
/// every row of its kind and reads nothing else.
class MessageContentBlock {
public:
    virtual ~MessageContentBlock() = default;
    /// The content's size at most `width` wide. Must depend on the message and the width only:
    /// the list's height cache and the painted row both come from it.
    [[nodiscard]] virtual QSize sizeFor(const Message &message, int width, const TimelineItem &item = {}) const = 0;
    /// Paints the content. `rect` starts at the content's top left, is as wide as the width the
    /// row passed to `sizeFor` and as high as the height it answered; the content itself takes
    /// `sizeFor(message, rect.width())` from the top left (the rest is the row's).
    virtual void paint(QPainter &painter, const Message &message, const QRect &rect, const MessageContentState &state) const = 0;
    /// What `paint` needs of `message` at `width`, made when the row lays out (null: nothing).
    [[nodiscard]] virtual std::shared_ptr<const MessageContentPrepared> prepare(const Message &message, int width,
                                                                               const TimelineItem &item = {}) const;
    /// What lies under `pos` (in the same coordinates as `rect`).
    [[nodiscard]] virtual MessageContentHit hitTest(const Message &message, const QRect &rect, QPoint pos,
                                                    const TimelineItem &item = {}) const;
    /// The text the list's selection walks over, and the offset in it nearest to `pos`; a
    /// block without selectable text answers the preview text and -1.
    [[nodiscard]] virtual QString selectableText(const Message &message, const TimelineItem &item = {}) const;
    [[nodiscard]] virtual int textOffsetAt(const Message &message, const QRect &rect, QPoint pos,
                                           const TimelineItem &item = {}) const;
    /// Kinds that need a live view (players, progress) make one per row here; the row places
    /// it over the content rect after every layout and deletes it with itself.
    [[nodiscard]] virtual QWidget *createWidget(QWidget *row) const;
    virtual void bindWidget(QWidget *widget, const Message &message, const QRect &rect, const TimelineItem &item = {}) const;
};

/// The one-line preview in a card that kinds without their own block show.
class PreviewContentBlock final : public MessageContentBlock {
public:
    [[nodiscard]] QSize sizeFor(const Message &message, int width, const TimelineItem &item = {}) const override;
    void paint(QPainter &painter, const Message &message, const QRect &rect, const MessageContentState &state) const override;
};

/// The content block of each message kind; kinds without one get the preview.
class MessageContentBlocks {
public:
    /// The process-wide table; the text block is installed from the start.
    [[nodiscard]] static MessageContentBlocks &instance();
    void set(MessageKind kind, std::shared_ptr<const MessageContentBlock> block);
    [[nodiscard]] const MessageContentBlock &forMessage(const Message &message) const;
    [[nodiscard]] const MessageContentBlock &forKind(MessageKind kind) const;
    /// The text kind's block, where the invitation card is installed.
    [[nodiscard]] class MessageTextBlock &textBlock() { return *m_text; }

private:
    MessageContentBlocks();
    std::shared_ptr<const MessageContentBlock> m_blocks[int(MessageKind::first) + 1];
    PreviewContentBlock m_preview;
    std::shared_ptr<MessageTextBlock> m_text;
};

} // namespace zeph
