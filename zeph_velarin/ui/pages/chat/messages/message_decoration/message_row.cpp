#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/messages/first_message/first_message_row.h"
#include "ui/pages/chat/messages/first_message/message_hello_services.h"

#include "app_theme/app_text_style.h"
#include "app_theme/theme_data_helper.h"
#include "env_service/env_service.h"
#include "data/sdk/repository/im_repository.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "logic/cubit/reaction/reaction_cubit.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "start_marks/start_marks.h"
#include "timing/durations.h"
#include "uikit/accessibility/painted_text.h"
#include "ui/pages/chat/messages/blocks/download_folder.h"
#include "ui/pages/chat/messages/blocks/media_content_block.h"
#include "ui/pages/chat/messages/blocks/media_footer.h"
#include "ui/pages/chat/messages/message_decoration/message_actions.h"
#include "ui/pages/chat/messages/message_decoration/message_link_opener.h"
#include "ui/pages/chat/messages/report/report.h"
#include "ui/pages/chat/messages/message_decoration/date_line.h"
#include "ui/pages/chat/messages/message_decoration/intrinsic_width_toggle.h"
#include "ui/pages/chat/messages/message_decoration/message_header_layout.h"
#include "ui/pages/chat/messages/message_decoration/message_text_builder.h"
#include "ui/pages/chat/messages/message_decoration/message_time.h"
#include "uikit/small_views/message_capsule.h"
#include "ui/widgets/user/application_view_sources.h"
#include "ui/widgets/user/emoji_picker_presenter.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "ui/widgets/user/user_avatar.h"
#include "ui/widgets/user/user_card_presenter.h"
#include "ui/widgets/user/user_source.h"

#include <QApplication>
#include <QEasingCurve>
#include <QContextMenuEvent>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextLayout>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace zeph {
namespace {

using message_container::MessageContainerDecorationType;

constexpr int kBodyLeft = 7;
constexpr int kBodyRight = 20;
constexpr int kDateLineHeight = 20;
constexpr int kLayoutLeft = 7, kLayoutTop = 6, kLayoutRight = 8, kLayoutBottom = 4;
constexpr int kRowAvatar = 36;
constexpr int kBotAvatar = 30;
constexpr int kAvatarGap = 10;
constexpr int kQuoteHeight = 24;
constexpr int kFooterHeight = 20;
constexpr int kFooterTop = 10;
constexpr int kFooterMinWidth = kMediaFooterMinWidth;
constexpr int kChipHeight = 26;
constexpr int kChipGap = 10;
constexpr int kCapsuleTop = 6;
constexpr int kCapsuleObstacleGap = 8;
constexpr const char *kToolbarObstacle = "messageToolbarObstacle";
const QRgb kRowHighlight = app_theme::AppColors::cardInset;
const QRgb kRed = app_theme::AppColors::error;

QFont rowTextFont(int size, int weight = 400)
{
    return app_theme::AppTextStyle::of(size, weight, app_theme::AppColors::textStandard).font();
}

// The fonts, pens and brushes of rows are constants of the look: made once for the process and
// never freed (a paint may come during exit), so neither layout nor paint builds one.
struct RowLook {
    QFont body = rowTextFont(14); ///< sender name, quote, reaction count
    QFont footer = rowTextFont(12);
    QFont emoji = rowTextFont(18);
    QFont date = DateLine::font();
    QFont time = MessageTime::font();
    QPen standard{QColor::fromRgba(app_theme::AppColors::textStandard)};
    QPen secondary{QColor::fromRgba(app_theme::AppColors::textSecondary)};
    QPen red{QColor::fromRgba(kRed)};
    QBrush chipMine{QColor::fromRgba(app_theme::AppColors::reactionMineFill)};
    QBrush chip{QColor::fromRgba(app_theme::AppColors::reactionFill)};
};

const RowLook &look()
{
    static const RowLook *const made = new RowLook;
    return *made;
}

int chipWidth(const MessageReaction &reaction)
{
    if (reaction.count < 10) {
        return 42;
    }
    if (reaction.count < 100) {
        return 50;
    }
    if (reaction.count < 1000) {
        return 58;
    }
    if (reaction.count < 10000) {
        return 66;
    }
    // From five digits on the chip is as wide as its content: emoji, gap and count.
    return 8 + 18 + 6 + QFontMetrics(look().body).horizontalAdvance(QString::number(reaction.count)) + 10;
}

bool isRobotAvatar(const Message &message)
{
    return message.common().isBot;
}

QString footerLabel(MessageFooterItem::Kind kind)
{
    switch (kind) {
    case MessageFooterItem::Kind::resend:
        return QStringLiteral("重新发送");
    case MessageFooterItem::Kind::cancelUpload:
        return QStringLiteral("取消发送");
    case MessageFooterItem::Kind::startDownload:
        return QStringLiteral("下载");
    case MessageFooterItem::Kind::cancelDownload:
        return QStringLiteral("取消接收");
    case MessageFooterItem::Kind::text:
        break;
    }
    return {};
}

MessageFooterItem rowFooterButton(MessageFooterItem::Kind kind)
{
    return MessageFooterItem{kind, footerLabel(kind),
                             kind == MessageFooterItem::Kind::cancelUpload || kind == MessageFooterItem::Kind::cancelDownload};
}

QString footerIcon(MessageFooterItem::Kind kind)
{
    switch (kind) {
    case MessageFooterItem::Kind::resend:
        return QStringLiteral("assets/vectors/chat/resend.svg");
    case MessageFooterItem::Kind::startDownload:
        return QStringLiteral("assets/vectors/chat/download.svg");
    default:
        return QStringLiteral("assets/vectors/chat/dismiss.svg");
    }
}

} // namespace

QRgb messageSenderNameColor(bool isBot, bool isVipOrService)
{
    if (isBot) {
        return app_theme::AppColors::memberName;
    }
    return isVipOrService ? app_theme::AppColors::vipName : app_theme::AppColors::textSecondary;
}

QList<MessageFooterItem> messageFooterItems(const Message &message, bool debugState)
{
    QList<MessageFooterItem> items;
    const MessageStatus state = message.state();
    const bool failed = state == MessageStatus::failed;
    switch (message.kind()) {
    case MessageKind::first:
        return items;
    case MessageKind::file:
    case MessageKind::audio:
    case MessageKind::video:
        return mediaFooterItems(message, debugState);
    default:
        if (failed) {
            items.append({MessageFooterItem::Kind::text, QStringLiteral("发送失败"), true});
        }
        if (debugState) {
            items.append({MessageFooterItem::Kind::text, toString(state), false});
        }
        if (failed) {
            items.append(rowFooterButton(MessageFooterItem::Kind::resend));
        }
        break;
    }
    return items;
}

MessageRowGeometry layoutMessageRow(const Message &message, const MessageRowContext &context, int width,
                                    const app_theme::MessageTheme &theme)
{
    MessageRowGeometry g;
    if (message.kind() == MessageKind::first || ExtensionMessageStatus::isDeleted(message)
        || ExtensionMessageStatus::isRecall(message)) {
        return g; // the opening cards are not built yet: the marker row takes no height either
    }
    g.empty = false;
    const int gap = context.previousIsFirstMessage ? 2 : 28;
    int y = gap;
    if (!context.isFirst && context.hasDataSplit) {
        g.divider = QRect(kBodyLeft, y, std::max(0, width - kBodyLeft - kBodyRight), kDateLineHeight);
        y += kDateLineHeight + gap;
    }
    const int bodyTop = y;
    const int bodyLeft = kBodyLeft;
    const int bodyWidth = std::max(1, width - kBodyLeft - kBodyRight);
    const int avatarSize = isRobotAvatar(message) ? kBotAvatar : kRowAvatar;
    g.avatar = QRect(bodyLeft + kLayoutLeft, bodyTop + kLayoutTop, avatarSize, avatarSize);
    const int columnLeft = bodyLeft + kLayoutLeft + avatarSize + kAvatarGap;
    const int columnWidth = std::max(1, bodyLeft + bodyWidth - kLayoutRight - columnLeft);
    g.notText = message.kind() != MessageKind::text;
    g.contentText = MessageTextBuilder::body(message, context.item.nameLookup());
    y = bodyTop + kLayoutTop;
    g.header = QRect(columnLeft, y, columnWidth, g.notText ? 20 : 18);
    y += g.header.height() + 4;

    g.decoration = message_container::decorationTypeFromTags(ExtensionBackgroundStyle::styleTags(message));
    const QMargins frameInsets = g.decoration == MessageContainerDecorationType::none
        ? QMargins()
        : message_container::kContentInsets
            + (g.decoration == MessageContainerDecorationType::officialMessage
                   ? QMargins(0, 0, message_container::kOfficialOffset, message_container::kOfficialOffset)
                   : QMargins());
    // The light bulb stands 4 px out of the official frame: keep it inside the row.
    const int overhang = g.decoration == MessageContainerDecorationType::officialMessage ? message_container::kBulbOverhang : 0;
    const int frameLeft = columnLeft + overhang;
    const int innerWidth = std::max(1, columnWidth - overhang - frameInsets.left() - frameInsets.right());
    y += overhang;

    int quote = 0;
    if (const auto *text = message.as<TextMessage>(); text && !text->referencedId.isEmpty()) {
        quote = kQuoteHeight;
    }
    const MessageContentBlock &block = MessageContentBlocks::instance().forMessage(message);
    const QSize blockSize = block.sizeFor(message, innerWidth, context.item);
    const QSize inner(std::min(std::max(blockSize.width(), quote ? innerWidth : 1), innerWidth), blockSize.height() + quote);
    const QSize framed = message_container::framedSize(g.decoration, inner);
    g.frame = QRect(QPoint(frameLeft, y), framed);
    g.content = message_container::contentRect(g.decoration, g.frame);
    // As wide as the width the block was measured at, so paint and hit tests lay it out alike.
    g.block = QRect(g.content.topLeft(), QSize(innerWidth, blockSize.height()));
    if (quote) {
        // The quote stands below the text.
        g.quote = QRect(g.content.left(), g.block.bottom() + 1, g.content.width(), quote);
    }
    y = g.frame.bottom() + 1;
    g.live = g.block;
    if (g.notText) {
        g.live.setWidth(std::min(innerWidth, std::max(1, blockSize.width())));
    }

    const auto footer = messageFooterItems(message, env_service::EnvService::enabledMessageStateDebug());
    // A video keeps its footer line in every state, so the row keeps its height when a download
    // ends and the footer empties; its footer is exactly as wide as its cover.
    const bool video = message.kind() == MessageKind::video;
    if (!footer.isEmpty() || video) {
        // A footer wider than its frame (a progress text and a button under a small picture)
        // takes the room its texts and buttons need.
        const QFontMetrics fm(look().footer);
        int natural = 16;
        for (const auto &item : footer) {
            natural += fm.horizontalAdvance(item.label) + (item.kind == MessageFooterItem::Kind::text ? 8 : 4 + 16 + 8);
        }
        // The shared column rule: a card and its footer share a column as wide as the wider of
        // the two; a text's footer takes the whole column. The footer is never below its least
        // width, even in a column narrower than that. Heights do not depend on it.
        IntrinsicWidthInput column;
        column.notText = g.notText;
        column.width = std::max(kFooterMinWidth, columnWidth);
        const QSize card = g.frame.size();
        column.content = [card](int maxWidth) { return QSize(std::min(card.width(), maxWidth), card.height()); };
        const int footerNatural = video ? g.frame.width() : std::max(kFooterMinWidth, natural);
        column.footer = [footerNatural](int maxWidth) { return QSize(std::min(footerNatural, maxWidth), kFooterHeight); };
        const IntrinsicWidthPlacement placed = placeIntrinsicWidth(column);
        g.footer = QRect(columnLeft, y + kFooterTop, placed.footer.width(), kFooterHeight);
        if (g.notText) {
            // The card takes the column the footer widened (its view keeps within its own limits).
            const int frameExtra = g.frame.width() - g.content.width();
            g.live.setWidth(std::clamp(placed.content.width() - frameExtra, g.live.width(), innerWidth));
        }
        y = g.footer.bottom() + 1;
    }

    const auto &reactions = message.common().reactions;
    if (theme.showReactions && !reactions.isEmpty()) {
        y += 4;
        int x = columnLeft;
        for (const auto &reaction : reactions) {
            const int w = chipWidth(reaction);
            if (x > columnLeft && x + w > columnLeft + columnWidth) {
                x = columnLeft;
                y += kChipHeight + kChipGap;
            }
            g.chips.append(QRect(x, y, w, kChipHeight));
            x += w + kChipGap;
        }
        y += kChipHeight;
    }
    y += kLayoutBottom;
    g.body = QRect(bodyLeft, bodyTop, bodyWidth, y - bodyTop);
    g.toolbarSlot = QRect(g.body.right() + 1 - int(theme.suffixWidth), bodyTop, int(theme.suffixWidth), 40);
    g.height = y;
    return g;
}

MessageRow::MessageRow(QWidget *parent, MessageHoverScope scope, std::shared_ptr<MessageRowActions> actions)
    : QWidget(parent)
    , m_scope(scope)
    , m_actions(actions ? std::move(actions) : std::make_shared<MessageRowActions>())
{
    setMouseTracking(true);
    m_fade = new QVariantAnimation(this);
    m_fade->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_highlight = value.toReal();
        update(m_geometry.body);
    });
    connect(&MessageHoverNotifier::scope(m_scope), &MessageHoverNotifier::changed, this, [this] {
        // The next loop turn: never rebuild rows while another view is being notified.
        QTimer::singleShot(0, this, [this] { onHoverChanged(); });
    });
}

MessageRow::~MessageRow() = default;

ViewSources MessageRow::views() const
{
    return m_actions->views ? *m_actions->views : currentViewSources();
}

TimelineItem MessageRow::itemFromSource(const Message &message) const
{
    UserSource &source = users();
    return TimelineItem::of(message, [&source](const Message &m, const QString &uid) -> UserPtr {
        const auto &common = m.common();
        if (common.isBot && uid == common.senderUid) {
            return source.robotSync(MessageExtension::senderId(m));
        }
        return source.userSync(UserId{uid, false, RobotType::unknown});
    }, source.signedInUid(), source.emojiTable());
}

app_theme::MessageTheme MessageRow::theme() const
{
    // Rows outside a themed timeline are common (every bind and measure asks): a lookup, not a
    // thrown error, so the unwinder's tables stay untouched.
    const auto message = app_theme::ThemeDataHelper::themeOf(this).extensions.message;
    return message ? *message : app_theme::MessageTheme::timeline();
}

UserCardPresenter *MessageRow::cards() const
{
    if (!m_cards) {
        m_cards = new UserCardPresenter(const_cast<MessageRow *>(this), views());
    }
    return m_cards;
}

void MessageRow::bind(const Message &message, const MessageRowContext &context)
{
    const bool outside = !context.item.isSet();
    MessageRowContext given = context;
    if (outside) {
        given.item = itemFromSource(message);
    }
    const bool other = !m_message || m_message->id() != message.id();
    // The list binds the rows on screen again on every scroll step and state: a row whose
    // message, neighbours and people are as they were lays nothing out again. Until it has
    // painted what it shows it still asks for a paint (without it an arriving row first paints
    // about a frame later); once painted it leaves the screen alone, so one person's record
    // arriving repaints only the rows that show that person.
    if (!other && *m_message == message && m_context == given) {
        onHoverChanged();
        if (!m_painted) {
            update();
        }
        return;
    }
    ++m_counts.binds;
    m_message = message;
    m_context = std::move(given);
    if (other) {
        // A reused row is a new row: it takes the lit state of its message and fades in.
        m_fade->stop();
        m_highlight = 0;
        m_lit = false;
    }
    bindFirstMessage(other);
    relayout();
    bindAvatar();
    if (other && outside) {
        requestSender();
    }
    onHoverChanged();
    update();
}

void MessageRow::requestSender()
{
    // A timeline's holder fetches its people; a row outside one asks its source for a sender it
    // does not hold yet, once per bound message, and shows it when bound again.
    if (m_geometry.empty) {
        return;
    }
    const auto &common = m_message->common();
    UserSource &users = this->users();
    if (common.isBot) {
        const UserId bot = MessageExtension::senderId(*m_message);
        if (!users.robotSync(bot)) {
            users.fetchRobot(bot);
        }
    } else if (!common.senderUid.isEmpty()) {
        const UserId sender = UserId::fromUid(common.senderUid);
        if (!users.userSync(sender)) {
            users.fetchUser(sender);
        }
    }
}

void MessageRow::bindFirstMessage(bool other)
{
    const bool marker = m_message->kind() == MessageKind::first;
    if (marker && (other || !m_first)) {
        delete m_first;
        m_first = new FirstMessageRow(MessageHelloServices::of(m_actions->holders, m_actions->chatting, *m_message), *m_message,
                                      this);
        m_first->setGeometry(0, 0, width(), m_first->height());
        m_first->show();
    } else if (!marker && m_first) {
        delete m_first;
        m_first = nullptr;
    }
}

int MessageRow::heightAt(int width) const
{
    ++m_counts.measures;
    if (m_message && m_message->kind() == MessageKind::first) {
        return FirstMessageRow::heightFor(*m_message,
                                          MessageHelloServices::of(m_actions->holders, m_actions->chatting, *m_message));
    }
    return m_message ? layoutMessageRow(*m_message, m_context, width, theme()).height : 0;
}

void MessageRow::relayout()
{
    ++m_counts.layouts;
    m_painted = false;
    const auto theme = this->theme();
    if (m_message) {
        m_geometry = layoutMessageRow(*m_message, m_context, width(), theme);
    }
    if (m_avatar) {
        m_avatar->setGeometry(m_geometry.avatar);
        m_avatar->setVisible(!m_geometry.empty);
    }
    // A kind with a live view gets one per row, replaced when the row shows another kind.
    const MessageContentBlock *block = m_message ? &MessageContentBlocks::instance().forMessage(*m_message) : nullptr;
    if (block != m_blockWidgetOwner) {
        delete m_blockWidget;
        m_blockWidget = block ? block->createWidget(this) : nullptr;
        m_blockWidgetOwner = block;
    }
    if (m_blockWidget) {
        m_blockWidget->setVisible(!m_geometry.empty);
        if (!m_geometry.empty) {
            block->bindWidget(m_blockWidget, *m_message, m_geometry.live, m_context.item);
        }
    }
    updateCapsule();
    preparePaint(theme);
}

void MessageRow::preparePaint(const app_theme::MessageTheme &theme)
{
    PaintModel model;
    model.theme = theme;
    // Badges are child views over the painted header, so they show their pictures and tips.
    QList<UserBadge> badges;
    if (m_message && !m_geometry.empty) {
        model.header = layoutMessageHeaderFor(*m_message, m_geometry.header, int(theme.suffixWidth), m_context.item.sender(),
                                              &badges);
    }
    placeHeaderBadges(this, badges, model.header.badges, views().images);
    if (!m_message || m_geometry.empty) {
        m_paint = std::move(model);
        return;
    }
    const RowLook &rowLook = look();
    const auto &common = m_message->common();
    const UserPtr sender = m_context.item.sender();
    const bool vip = !common.isBot && sender && sender->isVip();
    model.namePen = QPen(QColor::fromRgba(messageSenderNameColor(common.isBot, vip)));
    model.timePen = QPen(theme.dateTimeTextColor);
    const MessageHeaderLayout &header = model.header;
    if (header.time.width() > 0) {
        model.time = ui::GlyphLine::atBaseline(header.shownTime, rowLook.time,
                                               QPoint(header.time.left(), header.time.top() + MessageTime::kBaseline), this);
    }
    if (header.known) {
        model.name = ui::GlyphLine::inRect(header.shownName, rowLook.body, header.name.adjusted(0, 0, 2, 0),
                                           Qt::AlignLeft | Qt::AlignVCenter, this);
    }
    if (m_geometry.divider) {
        const QString date = QFontMetrics(rowLook.date)
                                 .elidedText(ExtensionMessageTimestamp::date(*m_message), Qt::ElideRight,
                                             std::max(0, m_geometry.divider->width() - DateLine::kIndent));
        model.date = ui::GlyphLine::inRect(date, rowLook.date, m_geometry.divider->adjusted(DateLine::kIndent, 0, 0, 0),
                                           Qt::AlignLeft | Qt::AlignVCenter, this);
    }
    if (!m_geometry.quote.isEmpty()) {
        const auto *t = m_message->as<TextMessage>();
        if (const auto quoted = t ? t->replyMessage() : std::nullopt) {
            model.quoted = true;
            const QString quote = QFontMetrics(rowLook.body)
                                      .elidedText(MessageTextBuilder::text(*quoted, m_context.item.nameLookup()), Qt::ElideRight,
                                                  m_geometry.quote.width() - 20);
            const QRect row(m_geometry.quote.left(), m_geometry.quote.top() + 4, m_geometry.quote.width(), 20);
            model.quote = ui::GlyphLine::inRect(quote, rowLook.body, row.adjusted(20, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, this);
        }
    }
    const auto items = messageFooterItems(*m_message, env_service::EnvService::enabledMessageStateDebug());
    if (!items.isEmpty()) {
        const QFontMetrics fm(rowLook.footer);
        // The texts take what the buttons leave and end with an ellipsis when that is too little.
        int buttons = 0;
        for (const auto &item : items) {
            if (item.kind != MessageFooterItem::Kind::text) {
                buttons += fm.horizontalAdvance(item.label) + 4 + 16 + 8;
            }
        }
        const int textEnd = m_geometry.footer.right() + 1 - buttons;
        int x = m_geometry.footer.left();
        for (const auto &item : items) {
            if (item.kind != MessageFooterItem::Kind::text || x >= textEnd) {
                continue;
            }
            const QString shown = fm.elidedText(item.label, Qt::ElideRight, textEnd - x);
            const int shownWidth = fm.horizontalAdvance(shown);
            const QRect box(x, m_geometry.footer.top(), shownWidth + 2, kFooterHeight);
            model.footerTexts.append(
                {box, ui::GlyphLine::inRect(shown, rowLook.footer, box, Qt::AlignLeft | Qt::AlignVCenter, this), item.error});
            x += shownWidth + 8;
        }
        int right = m_geometry.footer.right() + 1;
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            if (it->kind == MessageFooterItem::Kind::text) {
                continue;
            }
            const int labelWidth = fm.horizontalAdvance(it->label);
            const int w = labelWidth + 4 + 16 + 8;
            const QRect box(right - w, m_geometry.footer.top(), w, kFooterHeight);
            const QRect label(box.left() + 4, box.top(), labelWidth + 2, kFooterHeight);
            model.footerButtons.append({ui::GlyphLine::inRect(it->label, rowLook.footer, label, Qt::AlignLeft | Qt::AlignVCenter, this),
                                        QRectF(box.left() + 4 + labelWidth + 4, box.center().y() - 8, 16, 16), it->kind,
                                        it->error});
            right -= w;
        }
    }
    for (int i = 0; i < m_geometry.chips.size() && i < common.reactions.size(); ++i) {
        const QRect chip = m_geometry.chips[i];
        const auto &reaction = common.reactions[i];
        model.chips.append({ui::GlyphLine::inRect(reaction.emoji.character, rowLook.emoji,
                                                  QRect(chip.left() + 6, chip.top(), 22, chip.height()), Qt::AlignCenter, this),
                            ui::GlyphLine::inRect(QString::number(reaction.count), rowLook.body,
                                                  QRect(chip.left() + 30, chip.top(), chip.width() - 34, chip.height()),
                                                  Qt::AlignLeft | Qt::AlignVCenter, this)});
    }
    model.content =
        MessageContentBlocks::instance().forMessage(*m_message).prepare(*m_message, m_geometry.block.width(), m_context.item);
    m_paint = std::move(model);
}

void MessageRow::holderArrived()
{
    delete m_blockWidget;
    m_blockWidget = nullptr;
    m_blockWidgetOwner = nullptr;
    relayout();
    update();
}

ChattingBloc *MessageRow::chatting() const
{
    return m_actions->chatting;
}

std::function<void()> MessageRow::afterImagePreview() const
{
    return m_actions->afterImagePreview;
}

MessageActions *MessageRow::messageActions()
{
    if (!m_messageActions && m_actions->messageActions) {
        m_messageActions = new MessageActions(this, m_actions->messageActions, m_scope);
    }
    return m_messageActions;
}

void MessageRow::setPressed(bool pressed)
{
    if (pressed != m_pressed) {
        m_pressed = pressed;
        update(m_geometry.block);
    }
}

void MessageRow::openLink(const QString &link)
{
    const MessageLinkAction action = messageLinkAction(link, m_message && m_message->state() == MessageStatus::failed);
    if (m_actions->links) {
        m_actions->links->run(action);
        return;
    }
    DesktopLinkOpener(m_actions->messageActions ? m_actions->messageActions->enterInvitation : nullptr).run(action);
}

int MessageRow::textOffsetAt(const QPoint &point) const
{
    if (!m_message || m_geometry.empty) {
        return -1;
    }
    return MessageContentBlocks::instance().forMessage(*m_message).textOffsetAt(*m_message, m_geometry.block, point,
                                                                                 m_context.item);
}

void MessageRow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        event->accept(); // the menu opens on the context menu event; the list keeps its selection
        return;
    }
    if (!m_message || m_geometry.empty || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    setPressed(true);
    const QPoint pos = event->position().toPoint();
    m_pressHit = MessageContentBlocks::instance().forMessage(*m_message).hitTest(*m_message, m_geometry.block, pos, m_context.item);
    if (m_pressHit.kind == MessageContentHit::Kind::mention && m_pressHit.clickable) {
        // A person's mention answers the press itself, not its release.
        cards()->showCard(window()->mapFromGlobal(event->globalPosition()), m_pressHit.target);
        m_pressHit = {};
    }
}

void MessageRow::leaveEvent(QEvent *event)
{
    setPressed(false);
    m_pressHit = {};
    QWidget::leaveEvent(event);
}

void MessageRow::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_message || m_geometry.empty || m_message->state() == MessageStatus::sending) {
        return;
    }
    if (auto *actions = messageActions()) {
        actions->showContextMenu(*m_message, event->globalPos());
    } else if (m_actions->more) {
        m_actions->more(*m_message, event->globalPos());
    }
    event->accept();
}

void MessageRow::resizeEvent(QResizeEvent *)
{
    if (m_first) {
        m_first->setGeometry(0, 0, width(), m_first->height());
    }
    relayout();
}

void MessageRow::bindAvatar()
{
    if (!m_message || m_geometry.empty) {
        if (m_avatar) {
            m_avatar->hide();
        }
        return;
    }
    const auto &common = m_message->common();
    UserAvatarProps props;
    props.size = m_geometry.avatar.width();
    props.showOnlineDot = false;
    if (common.isBot) {
        const auto robot = m_context.item.sender();
        props.source = robot ? robot->avatar : QString();
    } else {
        const auto user = m_context.item.sender();
        props.source = user ? user->avatar : QString();
        const QString uid = common.senderUid;
        const bool self = common.fromSelf;
        // Gestures do nothing while the sender is unknown.
        if (self || user) {
            props.onTapUp = [this, uid, self](QPointF windowPos) {
                if (self) {
                    cards()->showSelfUserCard(windowPos);
                } else {
                    cards()->showCard(windowPos, uid);
                }
            };
            props.onSecondaryTapUp = [this](QPointF windowPos) {
                const QPoint global = window()->mapToGlobal(windowPos.toPoint());
                if (m_actions->avatarMenu && m_message) {
                    m_actions->avatarMenu(*m_message, global);
                }
            };
        }
    }
    if (!m_avatar) {
        const ViewSources sources = views();
        m_avatar = new UserAvatar(props, this, sources.images, sources.users);
    } else {
        m_avatar->setProps(props);
    }
    m_avatar->setGeometry(m_geometry.avatar);
    m_avatar->show();
}

void MessageRow::enterEvent(QEnterEvent *)
{
    if (m_message && !m_geometry.empty) {
        MessageHoverNotifier::scope(m_scope).addHoveringByMessageId(m_message->id());
    }
}

void MessageRow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_message && !m_geometry.empty) {
        MessageHoverNotifier::scope(m_scope).addHoveringByMessageId(m_message->id());
        const auto hit = MessageContentBlocks::instance().forMessage(*m_message).hitTest(*m_message, m_geometry.block,
                                                                                          event->position().toPoint(),
                                                                                          m_context.item);
        if (hit.clickable) {
            setCursor(Qt::PointingHandCursor);
        } else {
            unsetCursor();
        }
    }
    QWidget::mouseMoveEvent(event);
}

void MessageRow::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_message || event->button() != Qt::LeftButton) {
        return;
    }
    setPressed(false);
    const QPoint pos = event->position().toPoint();
    const MessageContentHit pressedOn = std::exchange(m_pressHit, {});
    if (pressedOn.kind == MessageContentHit::Kind::link) {
        const auto hit =
            MessageContentBlocks::instance().forMessage(*m_message).hitTest(*m_message, m_geometry.block, pos, m_context.item);
        if (hit.kind == MessageContentHit::Kind::link && hit.target == pressedOn.target) {
            openLink(hit.target);
            return;
        }
    }
    const auto &reactions = m_message->common().reactions;
    for (int i = 0; i < m_geometry.chips.size() && i < reactions.size(); ++i) {
        if (m_geometry.chips[i].contains(pos) && m_actions->setReaction) {
            m_actions->setReaction(m_message->id(), reactions[i].emoji.character, !reactions[i].mine);
            return;
        }
    }
    if (m_geometry.footer.contains(pos) && m_actions->footer) {
        const auto items = messageFooterItems(*m_message, env_service::EnvService::enabledMessageStateDebug());
        // Buttons sit at the right end, in their order.
        int right = m_geometry.footer.right() + 1;
        const QFontMetrics fm(look().footer);
        for (auto it = items.crbegin(); it != items.crend(); ++it) {
            if (it->kind == MessageFooterItem::Kind::text) {
                continue;
            }
            const int w = fm.horizontalAdvance(it->label) + 4 + 16 + 8;
            if (pos.x() >= right - w && pos.x() < right) {
                m_actions->footer(*m_message, it->kind);
                return;
            }
            right -= w;
        }
    }
}

void MessageRow::onHoverChanged()
{
    const auto &scope = MessageHoverNotifier::scope(m_scope);
    setLit(m_message && !m_geometry.empty && scope.isMessageSelecting(m_message->id()));
}

void MessageRow::setLit(bool lit)
{
    if (lit == m_lit) {
        return;
    }
    m_lit = lit;
    m_fade->stop();
    m_fade->setStartValue(m_highlight);
    m_fade->setEndValue(lit ? 1.0 : 0.0);
    m_fade->setDuration(int(timing::scaled(std::chrono::milliseconds(300)).count()));
    m_fade->start();
    updateCapsule();
}

void MessageRow::updateCapsule()
{
    // The toolbar only for sent messages; no reply for bots.
    const bool show = m_lit && m_message && !m_geometry.empty && m_message->state() == MessageStatus::success
        && m_scope == MessageHoverScope::messageList;
    if (!show) {
        if (m_capsule) {
            m_capsule->hide();
        }
        return;
    }
    const bool bot = m_message->common().isBot;
    if (m_capsule && m_capsuleForBot != bot) {
        delete m_capsule;
        m_capsule = nullptr;
    }
    if (!m_capsule) {
        auto actions = m_actions;
        QPointer<MessageRow> self(this);
        auto current = [self]() -> std::optional<Message> { return self && self->m_message ? self->m_message : std::nullopt; };
        ui::MessageCapsule::Handler reply;
        if (!bot) {
            reply = [actions, current](QPoint) {
                if (auto m = current(); m && actions->reply) {
                    actions->reply(*m);
                }
            };
        }
        if (!bot && actions->messageActions) {
            reply = [current, self](QPoint) {
                if (auto m = current(); m && self->messageActions()) {
                    self->messageActions()->replyMessage(*m);
                }
            };
        }
        m_capsule = new ui::MessageCapsule(
            // The capsule reports the tap inside its button: the pointer is where the tap was.
            [actions, current, self](QPoint) {
                auto m = current();
                if (!m) {
                    return;
                }
                if (auto *rowActions = self->messageActions()) {
                    rowActions->showEmojiPanel(*m, QCursor::pos());
                } else if (actions->reaction) {
                    actions->reaction(*m, QCursor::pos());
                }
            },
            reply,
            [actions, current, self](QPoint) {
                auto m = current();
                if (!m) {
                    return;
                }
                if (auto *rowActions = self->messageActions()) {
                    rowActions->showContextMenu(*m, QCursor::pos());
                } else if (actions->more) {
                    actions->more(*m, QCursor::pos());
                }
            },
            this);
        m_capsuleForBot = bot;
    }
    placeCapsule();
    m_capsule->show();
    m_capsule->raise();
}

void MessageRow::placeCapsule()
{
    const QSize size = m_capsule->sizeHint();
    QRect box(QPoint(m_geometry.toolbarSlot.right() + 1 - size.width(), m_geometry.toolbarSlot.top() + kCapsuleTop), size);
    if (const QWidget *list = parentWidget()) {
        const QRect obstacle = list->property(kToolbarObstacle).toRect().translated(-pos());
        if (box.intersects(obstacle)) {
            box.moveRight(std::max(box.width() - 1, obstacle.left() - kCapsuleObstacleGap));
        }
    }
    m_capsule->setGeometry(box);
}

void MessageRow::setToolbarObstacle(QWidget *list, const QRect &obstacle)
{
    if (list == nullptr || list->property(kToolbarObstacle).toRect() == obstacle) {
        return;
    }
    list->setProperty(kToolbarObstacle, obstacle);
    for (auto *row : list->findChildren<MessageRow *>(Qt::FindDirectChildrenOnly)) {
        if (row->m_capsule != nullptr && row->m_capsule->isVisible()) {
            row->placeCapsule();
        }
    }
}

void MessageRow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_painted = false; // shown again, it paints afresh
}

void MessageRow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    if (m_capsule != nullptr && m_capsule->isVisible()) {
        placeCapsule(); // the obstacle stays where it is while the row moves
    }
}

void MessageRow::paintHeader(QPainter &p)
{
    // The time first: the name's pen is what the painter keeps, as before. The texts are drawn
    // from the glyphs made at layout, in their own fonts: the painter's font is left alone.
    const QPen pen = p.pen();
    if (m_paint.header.time.width() > 0) {
        p.setPen(m_paint.timePen);
        m_paint.time.draw(p);
    }
    if (m_paint.header.known) {
        p.setPen(m_paint.namePen);
        m_paint.name.draw(p);
    } else {
        p.setPen(pen);
    }
}

void MessageRow::paintFooter(QPainter &p)
{
    if (m_paint.footerTexts.isEmpty() && m_paint.footerButtons.isEmpty()) {
        return;
    }
    const RowLook &rowLook = look();
    for (const FooterText &text : m_paint.footerTexts) {
        p.setPen(text.error ? rowLook.red : rowLook.standard);
        text.shown.draw(p);
    }
    for (const FooterButton &button : m_paint.footerButtons) {
        const QPen &pen = button.error ? rowLook.red : rowLook.standard;
        p.setPen(pen);
        button.label.draw(p);
        ui::IconPainter::paint(p, button.icon, footerIcon(button.kind), ui::BoxFit::contain, pen.color());
    }
}

void MessageRow::paintReactions(QPainter &p)
{
    const RowLook &rowLook = look();
    const auto &reactions = m_message->common().reactions;
    for (int i = 0; i < m_geometry.chips.size() && i < reactions.size() && i < m_paint.chips.size(); ++i) {
        const QRect chip = m_geometry.chips[i];
        const auto &reaction = reactions[i];
        p.setPen(Qt::NoPen);
        p.setBrush(reaction.mine ? rowLook.chipMine : rowLook.chip);
        p.drawRoundedRect(chip, 6, 6);
        p.setPen(rowLook.standard);
        m_paint.chips[i].emoji.draw(p);
        p.setPen(reaction.mine ? rowLook.standard : rowLook.secondary);
        m_paint.chips[i].count.draw(p);
        // A screen reader hears each chip as a button of its emoji and count; nothing is built
        // unless one listens.
        if (ui::accessibility::isRecording()) {
            ui::accessibility::notePaintedCell(p, chip, reaction.emoji.character + u' ' + m_paint.chips[i].count.text());
        }
    }
}

void MessageRow::paintEvent(QPaintEvent *)
{
    ++m_counts.paints;
    m_painted = true;
    if (!m_message || m_geometry.empty) {
        return;
    }
    start_marks::mark("timeline-painted");
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const RowLook &rowLook = look();
    if (m_geometry.divider) {
        // As a date line paints itself; the pen goes back to the widget's.
        const QPen pen = p.pen();
        p.setPen(rowLook.secondary);
        m_paint.date.draw(p);
        p.setPen(pen);
    }
    if (m_highlight > 0) {
        QColor fill = QColor::fromRgba(m_scope == MessageHoverScope::messageList ? kRowHighlight : app_theme::AppColors::raised);
        fill.setAlphaF(fill.alphaF() * m_highlight);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(m_geometry.body, 4, 4);
    }
    paintHeader(p);
    if (m_geometry.decoration != MessageContainerDecorationType::none) {
        message_container::paintBehind(p, m_geometry.decoration, m_geometry.frame);
    }
    if (m_paint.quoted) {
        const QRect row(m_geometry.quote.left(), m_geometry.quote.top() + 4, m_geometry.quote.width(), 20);
        p.setPen(rowLook.secondary);
        p.drawLine(row.left() + 4, row.top() + 14, row.left() + 4, row.top() + 6);
        p.drawLine(row.left() + 4, row.top() + 6, row.left() + 14, row.top() + 6);
        m_paint.quote.draw(p);
    }
    MessageContentState state;
    state.pressed = m_pressed;
    state.selectionStart = m_context.selectionStart;
    state.selectionEnd = m_context.selectionEnd;
    state.prepared = m_paint.content.get();
    state.item = &m_context.item;
    MessageContentBlocks::instance().forMessage(*m_message).paint(p, *m_message, m_geometry.block, state);
    message_container::paintOver(p, m_geometry.decoration, m_geometry.frame);
    paintFooter(p);
    paintReactions(p);
}

MessageRowsFactory::MessageRowsFactory(std::shared_ptr<MessageRowActions> actions)
    : m_actions(actions ? std::move(actions) : std::make_shared<MessageRowActions>())
{
}

QWidget *MessageRowsFactory::create(QWidget *parent)
{
    return new MessageRow(parent, MessageHoverScope::messageList, m_actions);
}

void MessageRowsFactory::bind(QWidget *row, const Message &message, const MessageRowContext &context)
{
    static_cast<MessageRow *>(row)->bind(message, context);
}

int MessageRowsFactory::heightForWidth(QWidget *row, int width)
{
    return static_cast<MessageRow *>(row)->heightAt(width);
}

QString MessageRowsFactory::text(const Message &message, const TimelineItem &item) const
{
    return MessageContentBlocks::instance().forMessage(message).selectableText(message, item);
}

int MessageRowsFactory::textOffsetAt(QWidget *row, const QPoint &point) const
{
    return static_cast<MessageRow *>(row)->textOffsetAt(point);
}

quintptr MessageRowsFactory::rowKind(const Message &message) const
{
    if (message.kind() == MessageKind::first) {
        return 1; // the welcome block, a view of its own
    }
    return reinterpret_cast<quintptr>(&MessageContentBlocks::instance().forMessage(message));
}

std::unique_ptr<MessageRowFactory> MessageRowsFactory::forBloc(ChattingBloc &bloc, std::shared_ptr<MessageActionHooks> hooks,
                                                              std::function<void(const Message &, QPoint)> avatarMenu,
                                                              MessageRowHolders holders, std::optional<ViewSources> views)
{
    auto actions = std::make_shared<MessageRowActions>();
    if (views) {
        actions->views.emplace(*views);
    }
    actions->avatarMenu = std::move(avatarMenu);
    actions->holders = holders;
    QPointer<ChattingBloc> target(&bloc);
    actions->chatting = &bloc;
    actions->messageActions = hooks ? std::move(hooks) : std::make_shared<MessageActionHooks>();
    if (!actions->messageActions->files) {
        actions->messageActions->files = std::make_shared<ChattingFileActions>(&bloc, actions->messageActions->addSticker);
    }
    if (!actions->messageActions->recall) {
        actions->messageActions->recall = [target](const Message &message) {
            if (target) {
                target->add(ChattingRecallMessage{message});
            }
        };
    }
    if (!actions->messageActions->togglePin) {
        // Nothing is shown: the pinned list follows the engine's change event.
        actions->messageActions->togglePin = [&repository = bloc.repository()](const Message &message, bool isTop) {
            auto toggling = repository.toggleTopMessage(isTop, message.id());
            Q_UNUSED(toggling);
        };
    }
    if (!actions->messageActions->report && holders.tree) {
        // A page without a report of its own (a direct chat) reports as its tree's session.
        actions->messageActions->report = [tree = holders.tree](QWidget *context, const Message &message) {
            if (tree) {
                openReportDialog(context, message, tree->session().identity());
            }
        };
    }
    if (!actions->messageActions->remove) {
        actions->messageActions->remove = [target](const Message &message) {
            if (target) {
                target->add(ChattingDeleteMessage{message});
            }
        };
    }
    actions->footer = [target](const Message &message, MessageFooterItem::Kind kind) {
        if (!target) {
            return;
        }
        switch (kind) {
        case MessageFooterItem::Kind::resend:
            target->add(ChattingResendMessage{message});
            break;
        case MessageFooterItem::Kind::cancelUpload:
            target->add(ChattingCancelUpload{message});
            break;
        case MessageFooterItem::Kind::cancelDownload:
            target->add(ChattingCancelDownload{message});
            break;
        case MessageFooterItem::Kind::startDownload: {
            target->add(ChattingStartDownload{message, messageDownloadFolder()});
            break;
        }
        case MessageFooterItem::Kind::text:
            break;
        }
    };
    // Reaction chips go through the page's tree's reaction holder, once per burst of clicks.
    actions->setReaction = [tree = holders.tree](const QString &messageId, const QString &emoji, bool add) {
        if (auto *reaction = tree ? tree->holderAs<ReactionHolder>(MainHolderRow::reaction) : nullptr) {
            reaction->cubit().setReaction(emoji, add, messageId);
        }
    };
    return std::make_unique<MessageRowsFactory>(std::move(actions));
}

} // namespace zeph
