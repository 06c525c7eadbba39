#include "ui/pages/chat/messages/message_decoration/message_text_block.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "constants/emoji_data_provider.h"
#include "data/data/area/invitation_channel_provider.h"
#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"
#include "ui/pages/chat/send_bar/text_widget/mention_text.h"
#include "uikit/accessibility/painted_text.h"
#include "uikit/text_and_icons/text_lines.h"

#include <QCache>
#include <QSet>
#include <QPainter>
#include <QTextCharFormat>
#include <QWidget>

#include <cmath>

namespace zeph {
namespace {

constexpr QRgb kMentionAllColor = app_theme::AppColors::mentionAllChip;
constexpr QRgb kMentionSelfFill = app_theme::AppColors::cyanPressed;
constexpr QRgb kMentionPillText = app_theme::AppColors::textHighlight;
constexpr QRgb kMentionBotColor = app_theme::AppColors::memberName;
constexpr QRgb kMentionPersonColor = app_theme::AppColors::gameText;
constexpr int kCacheEntries = 512;
// Keeps a pill's label 8 px off its rounded ends without letting a line break inside it.
const QChar kPillPad(0x2007);

QFont bodyFont(int size = MarkdownBodyWrapper::kFontSize)
{
    return app_theme::AppTextStyle::of(size, 400, MarkdownBodyWrapper::kBodyColor).font();
}

QTextCharFormat colored(QRgb color)
{
    QTextCharFormat format;
    format.setForeground(QColor::fromRgba(color));
    return format;
}

struct TextEntry {
    std::shared_ptr<const MarkdownBodyText> text;
};

QCache<QString, TextEntry> &textCache()
{
    static QCache<QString, TextEntry> cache(kCacheEntries);
    return cache;
}

QCache<QString, std::shared_ptr<const MarkdownBodyLayout>> &layoutCache()
{
    static QCache<QString, std::shared_ptr<const MarkdownBodyLayout>> cache(kCacheEntries);
    return cache;
}

// A mention shows the name the timeline holds for the person; the holder fetches unknown ones.
QString labelOf(const TimelineItem &item, const QString &uid)
{
    if (uid == MentionText::kAllId) {
        return QStringLiteral("@全体成员");
    }
    const UserPtr user = item.record(uid);
    return user && !user->name.isEmpty() ? QLatin1Char('@') + user->name : QStringLiteral("@unknown");
}

// A text worked out at one width: its layout or lone emoji, and its card's height (-1: none).
struct PreparedText final : MessageContentPrepared {
    int width = 0;
    std::optional<QString> emoji;
    std::shared_ptr<const MarkdownBodyLayout> laid;
    int cardHeight = -1;
};

// The emoji font is a constant: made once for the process, never per paint.
const QFont &loneEmojiFont()
{
    static const QFont *const font = [] {
        auto *made = new QFont(QStringLiteral("app_emoji"));
        made->setPixelSize(32);
        return made;
    }();
    return *font;
}

} // namespace

int MarkdownBodyLayout::positionAt(QPointF pos) const
{
    if (!layout) {
        return -1;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
        if (pos.y() < lineTops[i] || pos.y() >= lineTops[i] + slotHeights[i]) {
            continue;
        }
        const QTextLine line = layout->lineAt(i);
        if (pos.x() < 0 || pos.x() > line.naturalTextWidth()) {
            return -1;
        }
        return line.xToCursor(pos.x(), QTextLine::CursorOnCharacter);
    }
    return -1;
}

int MarkdownBodyLayout::offsetAt(QPointF pos) const
{
    if (!layout || layout->lineCount() == 0 || pos.y() < 0) {
        return 0;
    }
    for (int i = 0; i < layout->lineCount(); ++i) {
        if (pos.y() < lineTops[i] + slotHeights[i]) {
            return layout->lineAt(i).xToCursor(pos.x());
        }
    }
    return int(text->display.size());
}

QList<QRectF> MarkdownBodyLayout::rangeRects(int start, int length) const
{
    QList<QRectF> rects;
    if (!layout) {
        return rects;
    }
    const int end = start + length;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const int from = std::max(start, line.textStart());
        const int to = std::min(end, line.textStart() + line.textLength());
        if (from >= to) {
            continue;
        }
        const qreal x1 = line.cursorToX(from);
        const qreal x2 = line.cursorToX(to);
        rects.append(QRectF(std::min(x1, x2), line.y(), std::abs(x2 - x1), line.height()));
    }
    return rects;
}

namespace MarkdownBodyWrapper {

MarkdownBodyText buildText(const QString &body, bool failed, const QList<Mention> &mentions, const QString &selfUid,
                           const std::function<QString(const QString &uid)> &labelOf)
{
    MarkdownBodyText out;
    const SpanTree tree = MarkdownTextSpanBuilder(false).parseAndBuild(body);
    const QRgb bodyColor = failed ? kFailedColor : kBodyColor;
    const QRgb linkColor = failed ? kFailedColor : kLinkColor;
    for (const InlineSpan &span : tree.spans) {
        const int start = int(out.display.size());
        if (span.kind == InlineSpan::Kind::chip) {
            const QString &id = span.mentionId;
            MentionChip chip;
            chip.uid = id;
            bool isBot = false;
            for (const Mention &mention : mentions) {
                if (mention.uid == id) {
                    isBot = mention.isBot;
                    break;
                }
            }
            const bool all = id == MentionText::kAllId;
            const bool mentionsAll = id.contains(MentionText::kAllId);
            chip.clickable = !mentionsAll && !isBot && !failed;
            chip.pill = all || (!selfUid.isEmpty() && id == selfUid);
            chip.label = all ? QStringLiteral("@全体成员") : (labelOf ? labelOf(id) : QStringLiteral("@unknown"));
            if (chip.pill) {
                chip.textColor = kMentionPillText;
                chip.fill = all ? kMentionAllColor : kMentionSelfFill;
            } else {
                chip.textColor = all ? kMentionAllColor : (isBot ? kMentionBotColor : kMentionPersonColor);
            }
            const QString shown = chip.pill ? kPillPad + chip.label + kPillPad : chip.label;
            out.display += shown;
            chip.start = start;
            chip.length = int(shown.size());
            QTextCharFormat format = colored(chip.textColor);
            format.setFont(bodyFont(kMentionFontSize), QTextCharFormat::FontPropertiesAll);
            out.formats.append({start, chip.length, format});
            out.chips.append(chip);
            continue;
        }
        if (span.kind != InlineSpan::Kind::text) {
            continue;
        }
        QString piece = body.mid(span.start, span.end - span.start);
        // A text layout breaks lines only at line separators; the lengths stay as in the body.
        piece.replace(QLatin1Char('\n'), QChar::LineSeparator);
        piece.replace(QLatin1Char('\r'), QChar(0x200B));
        out.display += piece;
        if (span.link) {
            // A link takes the link style alone: the enclosing marks do not apply to it.
            out.formats.append({start, int(piece.size()), colored(linkColor)});
            out.links.append({start, int(piece.size()), body.mid(span.start, span.end - span.start)});
            continue;
        }
        QTextCharFormat format = colored(bodyColor);
        if (span.bold) {
            format.setFontWeight(700);
        }
        if (span.italic) {
            format.setFontItalic(true);
        }
        if (span.strike) {
            format.setFontStrikeOut(true);
        }
        if (span.underline) {
            format.setFontUnderline(true);
        }
        out.formats.append({start, int(piece.size()), format});
    }
    return out;
}

// The formats of `text` with the first range's colour taken off every range that has it, and
// that colour as `plain`, when the ranges cover the whole text (no range then falls back to
// the painter's pen); otherwise the formats as they are.
QList<QTextLayout::FormatRange> withoutPlainColour(const MarkdownBodyText &text, std::optional<QPen> *plain)
{
    QList<QTextLayout::FormatRange> formats = text.formats;
    int covered = 0;
    for (const auto &range : std::as_const(formats)) {
        if (range.start != covered) {
            return formats;
        }
        covered += range.length;
    }
    if (formats.isEmpty() || covered != text.display.size()
        || !formats.first().format.hasProperty(QTextFormat::ForegroundBrush)
        || formats.first().format.foreground().style() != Qt::SolidPattern) {
        return formats;
    }
    const QColor colour = formats.first().format.foreground().color();
    for (auto &range : formats) {
        const QBrush brush = range.format.foreground();
        if (range.format.hasProperty(QTextFormat::ForegroundBrush) && brush.style() == Qt::SolidPattern && brush.color() == colour) {
            range.format.clearForeground();
        }
    }
    *plain = QPen(colour);
    return formats;
}

std::unique_ptr<MarkdownBodyLayout> layOut(std::shared_ptr<const MarkdownBodyText> text, int width)
{
    auto result = std::make_unique<MarkdownBodyLayout>();
    result->layout = std::make_unique<QTextLayout>(text->display, bodyFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    result->layout->setTextOption(option);
    result->layout->setFormats(withoutPlainColour(*text, &result->plainPen));
    result->layout->setCacheEnabled(true);
    const qreal slot = std::round(kFontSize * kLineHeight);
    const ui::LaidOutLines lines = ui::layoutTextLines(*result->layout, std::max(1, width), [&](QTextLine &line, qreal top) {
        const qreal height = std::max(slot, std::ceil(line.height()));
        line.setPosition(QPointF(0, top + (height - line.height()) / 2));
        result->lineTops.append(top);
        result->slotHeights.append(height);
        return ui::LineSlot{height};
    });
    qreal y = lines.height;
    const qreal widest = lines.widest;
    if (result->lineTops.isEmpty()) {
        y = slot;
    }
    result->size = QSize(std::min(std::max(1, width), std::max(1, int(std::ceil(widest)))), int(std::ceil(y)));
    result->text = std::move(text);
    return result;
}

std::shared_ptr<const MarkdownBodyText> textFor(const Message &message, const TimelineItem &item)
{
    const auto *textMessage = message.as<TextMessage>();
    const QString body = textMessage ? textMessage->content : QString();
    const bool failed = message.state() == MessageStatus::failed;
    const QString &self = item.selfUid();
    const auto &common = message.common();
    QString textKey = (common.id.isEmpty() ? QStringLiteral("#") + body : common.id + QLatin1Char('@') + QString::number(common.refresh))
        + QLatin1Char('|') + QString::number(qHash(body)) + QLatin1Char('|') + (failed ? QLatin1Char('f') : QLatin1Char('n'))
        + QLatin1Char('|') + self;
    // The mentioned names are part of the text: a name that arrives makes another entry.
    if (body.contains(QLatin1String("(met)"))) {
        for (const QString &uid : item.uids()) {
            if (uid != common.senderUid) {
                textKey += QLatin1Char('|') + labelOf(item, uid);
            }
        }
    }
    if (const TextEntry *entry = textCache().object(textKey)) {
        return entry->text;
    }
    auto built = std::make_shared<const MarkdownBodyText>(
        buildText(body, failed, common.mentions, self, [&item](const QString &uid) { return labelOf(item, uid); }));
    textCache().insert(textKey, new TextEntry{built});
    return built;
}

QString selectableText(const Message &message, const TimelineItem &item)
{
    QString text = textFor(message, item)->display;
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    text.replace(kPillPad, QLatin1Char(' '));
    return text;
}

std::shared_ptr<const MarkdownBodyLayout> layoutFor(const Message &message, int width, const TimelineItem &item)
{
    const auto text = textFor(message, item);
    const QString layoutKey = QString::number(quintptr(text.get()), 16) + QLatin1Char(':') + QString::number(width);
    if (auto *cached = layoutCache().object(layoutKey)) {
        return *cached;
    }
    std::shared_ptr<const MarkdownBodyLayout> made(layOut(text, width));
    layoutCache().insert(layoutKey, new std::shared_ptr<const MarkdownBodyLayout>(made));
    return made;
}

void clearCache()
{
    textCache().clear();
    layoutCache().clear();
}

} // namespace MarkdownBodyWrapper

namespace TextSingleEmoji {

std::optional<QString> of(const Message &message, const EmojiDataProvider *emojis)
{
    const auto *text = message.as<TextMessage>();
    if (!text || emojis == nullptr) {
        return std::nullopt;
    }
    if (const auto emoji = text->onlyEmoji(*emojis)) {
        return emoji->character;
    }
    return std::nullopt;
}

} // namespace TextSingleEmoji

QString textInvitationCode(const Message &message)
{
    const auto *text = message.as<TextMessage>();
    if (!text) {
        return {};
    }
    const auto link = StringForChannelInvitation::extractFirstLink(text->content);
    const auto code = link ? StringForChannelInvitation::inviteCode(*link) : std::nullopt;
    return code.value_or(QString());
}

QSize MessageTextBlock::sizeFor(const Message &message, int width, const TimelineItem &item) const
{
    if (TextSingleEmoji::of(message, item.emojis())) {
        return {TextSingleEmoji::kSize, TextSingleEmoji::kSize};
    }
    QSize size = MarkdownBodyWrapper::layoutFor(message, width, item)->size;
    if (m_card && !textInvitationCode(message).isEmpty()) {
        const QSize card = m_card->sizeFor(message, width, item);
        size = QSize(std::max(size.width(), std::min(card.width(), width)), size.height() + kCardGap + card.height());
    }
    return size;
}

QRect MessageTextBlock::cardRect(const Message &message, const QRect &rect, const TimelineItem &item) const
{
    if (!m_card || TextSingleEmoji::of(message, item.emojis()) || textInvitationCode(message).isEmpty()) {
        return {};
    }
    const int textHeight = MarkdownBodyWrapper::layoutFor(message, rect.width(), item)->size.height();
    const QSize card = m_card->sizeFor(message, rect.width(), item);
    return QRect(rect.left(), rect.top() + textHeight + kCardGap, rect.width(), card.height());
}

std::shared_ptr<const MessageContentPrepared> MessageTextBlock::prepare(const Message &message, int width,
                                                                       const TimelineItem &item) const
{
    auto prepared = std::make_shared<PreparedText>();
    prepared->width = width;
    prepared->emoji = TextSingleEmoji::of(message, item.emojis());
    if (!prepared->emoji) {
        prepared->laid = MarkdownBodyWrapper::layoutFor(message, width, item);
        if (m_card && !textInvitationCode(message).isEmpty()) {
            prepared->cardHeight = m_card->sizeFor(message, width, item).height();
        }
    }
    return prepared;
}

void MessageTextBlock::paint(QPainter &p, const Message &message, const QRect &rect, const MessageContentState &state) const
{
    // What the row prepared at this width; a painter without it (or at another width) works it out.
    std::shared_ptr<const MessageContentPrepared> made;
    const auto *prepared = dynamic_cast<const PreparedText *>(state.prepared);
    if (prepared == nullptr || prepared->width != rect.width()) {
        made = prepare(message, rect.width(), state.item ? *state.item : TimelineItem());
        prepared = static_cast<const PreparedText *>(made.get());
    }
    if (prepared->emoji) {
        // The emoji pictures are not shipped: the code point drawn with the emoji font.
        p.setFont(loneEmojiFont());
        p.setPen(QColor::fromRgba(MarkdownBodyWrapper::kBodyColor));
        p.drawText(QRect(rect.topLeft(), QSize(TextSingleEmoji::kSize, TextSingleEmoji::kSize)), Qt::AlignCenter, *prepared->emoji);
        return;
    }
    const MarkdownBodyLayout *laid = prepared->laid.get();
    const QPointF origin = rect.topLeft();
    // What is changed here is put back by hand: saving the whole painter state costs a heap block.
    const QPen pen = p.pen();
    const QBrush brush = p.brush();
    const bool antialiased = p.testRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::Antialiasing);
    for (const MentionChip &chip : laid->text->chips) {
        if (!chip.pill) {
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgba(chip.fill));
        for (const QRectF &box : laid->rangeRects(chip.start, chip.length)) {
            const QRectF pill = box.translated(origin).adjusted(0, 1, 0, -1);
            p.drawRoundedRect(pill, std::min(24.0, pill.height() / 2), std::min(24.0, pill.height() / 2));
        }
    }
    QList<QTextLayout::FormatRange> overrides;
    if (state.pressed && message.state() != MessageStatus::failed) {
        QTextCharFormat pressed;
        pressed.setForeground(QColor::fromRgba(MarkdownBodyWrapper::kLinkPressedColor));
        pressed.setFontUnderline(true);
        pressed.setUnderlineColor(QColor::fromRgba(MarkdownBodyWrapper::kLinkPressedColor));
        for (const BodyLink &link : laid->text->links) {
            overrides.append({link.start, link.length, pressed});
        }
    }
    if (state.selectionStart >= 0 && state.selectionEnd > state.selectionStart) {
        QTextCharFormat selected;
        selected.setBackground(QColor::fromRgba(app_theme::AppColors::textSelectionFill));
        overrides.append({state.selectionStart, state.selectionEnd - state.selectionStart, selected});
    }
    ui::accessibility::notePaintedText(p, laid->layout->text());
    if (laid->plainPen) {
        p.setPen(*laid->plainPen);
    }
    laid->layout->draw(&p, origin, overrides);
    p.setPen(pen);
    p.setBrush(brush);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    if (prepared->cardHeight >= 0) {
        const QRect card(rect.left(), rect.top() + laid->size.height() + kCardGap, rect.width(), prepared->cardHeight);
        MessageContentState cardState;
        cardState.pressed = state.pressed; // the selection belongs to the text
        m_card->paint(p, message, card, cardState);
    }
}

QString MessageTextBlock::selectableText(const Message &message, const TimelineItem &item) const
{
    if (const auto emoji = TextSingleEmoji::of(message, item.emojis())) {
        return *emoji;
    }
    return MarkdownBodyWrapper::selectableText(message, item);
}

int MessageTextBlock::textOffsetAt(const Message &message, const QRect &rect, QPoint pos, const TimelineItem &item) const
{
    if (const auto emoji = TextSingleEmoji::of(message, item.emojis())) {
        return pos.x() < rect.center().x() ? 0 : int(emoji->size());
    }
    return MarkdownBodyWrapper::layoutFor(message, rect.width(), item)->offsetAt(QPointF(pos - rect.topLeft()));
}

QWidget *MessageTextBlock::createWidget(QWidget *row) const
{
    return m_card ? m_card->createWidget(row) : nullptr;
}

void MessageTextBlock::bindWidget(QWidget *widget, const Message &message, const QRect &rect, const TimelineItem &item) const
{
    const QRect card = cardRect(message, rect, item);
    if (!m_card || card.isEmpty()) {
        widget->hide();
        return;
    }
    m_card->bindWidget(widget, message, card);
    widget->show();
}

MessageContentHit MessageTextBlock::hitTest(const Message &message, const QRect &rect, QPoint pos, const TimelineItem &item) const
{
    if (TextSingleEmoji::of(message, item.emojis()) || !rect.contains(pos)) {
        return {};
    }
    if (const QRect card = cardRect(message, rect, item); card.contains(pos)) {
        return m_card->hitTest(message, card, pos, item);
    }
    const auto laid = MarkdownBodyWrapper::layoutFor(message, rect.width(), item);
    const int at = laid->positionAt(QPointF(pos - rect.topLeft()));
    if (at < 0) {
        return {};
    }
    for (const BodyLink &link : laid->text->links) {
        if (at >= link.start && at < link.start + link.length) {
            return {MessageContentHit::Kind::link, link.target, message.state() != MessageStatus::failed};
        }
    }
    for (const MentionChip &chip : laid->text->chips) {
        if (at >= chip.start && at < chip.start + chip.length) {
            return {MessageContentHit::Kind::mention, chip.uid, chip.clickable};
        }
    }
    return {};
}

} // namespace zeph
