#pragma once

#include "app_theme/app_colors.h"
#include "ui/pages/chat/messages/message_decoration/message_content_block.h"

#include <QColor>
#include <QList>
#include <QSizeF>
#include <QPen>
#include <QTextLayout>

#include <memory>
#include <optional>

namespace zeph {

class EmojiDataProvider;

/// A mention chip inside a laid-out body: its place in the display text and its look.
struct MentionChip {
    int start = 0;   ///< in the display text
    int length = 0;
    QString uid;
    QString label;   ///< "@name", "@unknown" or "@全体成员"
    bool pill = false;      ///< on a coloured background: everyone, or the signed-in user
    bool clickable = false; ///< a person's mention: press opens the user card
    QRgb textColor = 0;
    QRgb fill = 0;          ///< pill background
};

/// A link inside a laid-out body.
struct BodyLink {
    int start = 0; ///< in the display text
    int length = 0;
    QString target; ///< the link's text as written
};

/// The styled display form of one body: style marks dropped, mention markers as their labels,
/// with the runs' formats. Built without a width; cached per message.
struct MarkdownBodyText {
    QString display;
    QList<QTextLayout::FormatRange> formats;
    QList<BodyLink> links;
    QList<MentionChip> chips;
};

/// A body laid out at one width. The line slots are 24 px (15 px text at 1.6).
struct MarkdownBodyLayout {
    std::shared_ptr<const MarkdownBodyText> text;
    std::unique_ptr<QTextLayout> layout;
    QList<qreal> lineTops; ///< the top of each line's slot
    QList<qreal> slotHeights;
    QSize size;
    /// The colour most of the text has, drawn as the painter's pen: its ranges carry no colour
    /// of their own (a drawn range with a colour makes a heap pen on every paint). Unset: every
    /// range keeps its colour.
    std::optional<QPen> plainPen;

    /// The display position under `pos` (layout coordinates), or -1.
    [[nodiscard]] int positionAt(QPointF pos) const;
    /// The caret position nearest to `pos`: 0 above the text, the end below it.
    [[nodiscard]] int offsetAt(QPointF pos) const;
    /// The rectangles (layout coordinates) a display range covers, one per line.
    [[nodiscard]] QList<QRectF> rangeRects(int start, int length) const;
};

/// What one message's text turns into, and how it is looked up: the body's look (body,
/// failed and link colours, mention colours) comes from here too.
namespace MarkdownBodyWrapper {
inline constexpr int kFontSize = 15;
inline constexpr qreal kLineHeight = 1.6;
inline constexpr int kMentionFontSize = 16;
inline constexpr QRgb kBodyColor = app_theme::AppColors::textStandard;
inline constexpr QRgb kFailedColor = app_theme::AppColors::textSecondary;
inline constexpr QRgb kLinkColor = app_theme::AppColors::accent;
inline constexpr QRgb kLinkPressedColor = app_theme::AppColors::linkPressed;

/// The display text of a body; `selfUid` decides the signed-in user's pill.
[[nodiscard]] MarkdownBodyText buildText(const QString &body, bool failed, const QList<Mention> &mentions,
                                         const QString &selfUid, const std::function<QString(const QString &uid)> &labelOf);
/// The message's display text with its item's mention names and signed-in uid, from the cache
/// when it still holds.
[[nodiscard]] std::shared_ptr<const MarkdownBodyText> textFor(const Message &message, const TimelineItem &item = {});
/// What selecting and copying the text gives: the display text with line breaks as "\n" and
/// a pill's padding as spaces (offsets as in the display text).
[[nodiscard]] QString selectableText(const Message &message, const TimelineItem &item = {});
/// Lays the text out `width` wide.
[[nodiscard]] std::unique_ptr<MarkdownBodyLayout> layOut(std::shared_ptr<const MarkdownBodyText> text, int width);
/// The message's layout at `width`, from the cache when the message (id, refresh, body,
/// status, mention labels) and the width are the same.
[[nodiscard]] std::shared_ptr<const MarkdownBodyLayout> layoutFor(const Message &message, int width,
                                                                 const TimelineItem &item = {});
/// Empties the caches (tests and benchmarks).
void clearCache();
} // namespace MarkdownBodyWrapper

/// The large single emoji of a text that is exactly one listed emoji (40 x 40).
namespace TextSingleEmoji {
inline constexpr int kSize = 40;
/// The emoji of `emojis` the whole body is, or none (always none without a table).
[[nodiscard]] std::optional<QString> of(const Message &message, const EmojiDataProvider *emojis);
} // namespace TextSingleEmoji

/// The invitation code of a text's first http(s) link, or "" (no card then).
[[nodiscard]] QString textInvitationCode(const Message &message);

/// The content of a text message: one large emoji, or the body with marks, links and mention
/// chips, and below it, 4 px down, the invitation card when the body's first http(s) link is an
/// invitation and a card block is installed. Links restyle while the row is pressed; the size
/// never depends on it.
class MessageTextBlock final : public MessageContentBlock {
public:
    static constexpr int kCardGap = 4;
    /// The block that draws the invitation card of a text (given the text message; it finds the
    /// code with `textInvitationCode`); none leaves texts without a card.
    void setInvitationCard(std::shared_ptr<const MessageContentBlock> card) { m_card = std::move(card); }
    [[nodiscard]] const MessageContentBlock *invitationCard() const { return m_card.get(); }

    [[nodiscard]] QSize sizeFor(const Message &message, int width, const TimelineItem &item = {}) const override;
    void paint(QPainter &painter, const Message &message, const QRect &rect, const MessageContentState &state) const override;
    /// The text laid out at the width (or the lone emoji) and where its card goes.
    [[nodiscard]] std::shared_ptr<const MessageContentPrepared> prepare(const Message &message, int width,
                                                                       const TimelineItem &item = {}) const override;
    [[nodiscard]] MessageContentHit hitTest(const Message &message, const QRect &rect, QPoint pos,
                                            const TimelineItem &item = {}) const override;
    [[nodiscard]] QString selectableText(const Message &message, const TimelineItem &item = {}) const override;
    [[nodiscard]] int textOffsetAt(const Message &message, const QRect &rect, QPoint pos,
                                   const TimelineItem &item = {}) const override;
    /// A card drawn by a live view gets one per row from the card block, placed under the text
    /// of rows whose text has a card and hidden in the others.
    [[nodiscard]] QWidget *createWidget(QWidget *row) const override;
    void bindWidget(QWidget *widget, const Message &message, const QRect &rect, const TimelineItem &item = {}) const override;

private:
    /// Where the card goes inside the block's rect, or an empty rect.
    [[nodiscard]] QRect cardRect(const Message &message, const QRect &rect, const TimelineItem &item) const;
    std::shared_ptr<const MessageContentBlock> m_card;
};

} // namespace zeph
