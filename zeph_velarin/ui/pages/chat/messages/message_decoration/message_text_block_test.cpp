#include "ui/pages/chat/messages/blocks/media_content_block.h"
#include "ui/pages/chat/messages/message_decoration/recording_link_opener.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/messages/message_decoration/message_text_block.h"

#include "app_theme/theme_data_helper.h"
#include "constants/emoji_data_provider.h"
#include "env_service/env_table.h"
#include "data/data/area/invitation_channel_provider.h"
#include "service/account/auth_data_provider.h"
#include "ui/pages/chat/send_bar/text_widget/markdown_text_span_builder.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;

namespace {

/// One run as "text" with its look: M mark, C chip, F follower; b i s u l for bold, italic,
/// struck, underlined, link.
QString describe(const QString &body, const InlineSpan &span)
{
    QString flags;
    switch (span.kind) {
    case InlineSpan::Kind::mark: flags += 'M'; break;
    case InlineSpan::Kind::chip: flags += 'C'; break;
    case InlineSpan::Kind::chipFollower: flags += 'F'; break;
    case InlineSpan::Kind::text: break;
    }
    if (span.bold) flags += 'b';
    if (span.italic) flags += 'i';
    if (span.strike) flags += 's';
    if (span.underline) flags += 'u';
    if (span.link) flags += 'l';
    return body.mid(span.start, span.end - span.start) + (flags.isEmpty() ? QString() : QLatin1Char('/') + flags);
}

QStringList runs(const QString &body, bool needChar)
{
    const SpanTree tree = MarkdownTextSpanBuilder(needChar).parseAndBuild(body);
    QStringList out;
    for (const auto &span : tree.spans) {
        if (span.kind != InlineSpan::Kind::chipFollower) {
            out.append(describe(body, span));
        }
    }
    return out;
}

Message blockText(const QString &content, MessageStatus state = MessageStatus::success, QList<Mention> mentions = {})
{
    TextMessage m;
    m.id = QStringLiteral("t-") + QString::number(qHash(content)) + QString::number(int(state));
    m.senderUid = QStringLiteral("10002");
    m.areaId = QStringLiteral("20001");
    m.channelId = QStringLiteral("c1");
    m.content = content;
    m.state = state;
    m.mentions = std::move(mentions);
    return Message(m);
}

} // namespace

TEST(MessageTextSpans, NeedCharRunsSitAtTheirBodyOffsets)
{
    struct Case {
        QString body;
        QStringList runs; ///< with needChar: every body character in exactly one run
    };
    const QList<Case> cases{
        {"a **b** c", {"a ", "**/M", "b/b", "**/M", " c"}},
        {"*i* ~~s~~ <u>u<u>", {"*/M", "i/i", "*/M", " ", "~~/M", "s/s", "~~/M", " ", "<u>/M", "u/u", "<u>/M"}},
        {"**~~bs~~**", {"**/M", "~~/M", "bs/bs", "~~/M", "**/M"}},
        {"<u>~~us~~<u>", {"<u>/M", "~~/M", "us/su", "~~/M", "<u>/M"}},
        {"hi (met)u1(met)!", {"hi ", "(/C", "!"}},
        {"an unclosed (met)x", {"an unclosed (met)x"}},
        {"a lone <u> here", {"a lone <u> here"}},
        {"~~~x~~~", {"~", "~~/M", "x/s", "~~/M", "~"}},
        {"_a_ __b__ ~c~", {"_a_ __b__ ~c~"}},
        {"**see https://example.com/a**", {"**/M", "see /b", "https://example.com/a/bl", "**/M"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        EXPECT_EQ(runs(c.body, true), c.runs) << runs(c.body, true).join(QStringLiteral(" | ")).toStdString();
        const SpanTree tree = MarkdownTextSpanBuilder(true).parseAndBuild(c.body);
        int next = 0;
        for (const auto &span : tree.spans) {
            EXPECT_EQ(span.start, next);
            next = span.end;
            if (span.isChip()) {
                EXPECT_EQ(c.body.mid(span.chipStart, span.chipEnd - span.chipStart), "(met)" + span.mentionId + "(met)");
            }
        }
        EXPECT_EQ(next, c.body.size());
    }
}

TEST(MessageTextSpans, DisplayTextDropsMarksAndShowsChipsWithTheirLook)
{
    const auto labels = [](const QString &uid) { return uid == "u1" ? QStringLiteral("@小明") : QStringLiteral("@unknown"); };
    struct Case {
        QString body;
        QString display;
        int links;
    };
    const QList<Case> cases{
        {"a **b** ~~c~~", "a b c", 0},
        {"**see https://example.com/a**", "see https://example.com/a", 1},
        {"(met)u1(met) and (met)zz(met)", "@小明 and @unknown", 0},
        {"(met)All(met)!", QChar(0x2007) + QStringLiteral("@全体成员") + QChar(0x2007) + "!", 0},
        {"(met)me(met)", QChar(0x2007) + QStringLiteral("@unknown") + QChar(0x2007), 0},
        {"mail x@y.com or www.a.org", "mail x@y.com or www.a.org", 2},
        {"line\r\n**two**\nthree", "line" + QString(QChar(0x200B)) + QChar::LineSeparator + "two" + QChar::LineSeparator + "three", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body.toStdString());
        const MarkdownBodyText shown = MarkdownBodyWrapper::buildText(c.body, false, {}, QStringLiteral("me"), labels);
        EXPECT_EQ(shown.display, c.display);
        EXPECT_EQ(shown.links.size(), c.links);
    }
    // A link inside bold keeps the link look: its format has the link colour and no weight.
    const MarkdownBodyText bold = MarkdownBodyWrapper::buildText("**see https://example.com/a**", false, {}, {}, labels);
    for (const auto &format : bold.formats) {
        if (format.start == bold.links.first().start) {
            EXPECT_EQ(format.format.foreground().color().rgba(), MarkdownBodyWrapper::kLinkColor);
            EXPECT_NE(format.format.fontWeight(), 700);
        } else {
            EXPECT_EQ(format.format.fontWeight(), 700);
        }
    }
    // Chips: everyone and the signed-in user on a pill; bots inert and mint; "All" inside an id inert.
    const QList<Mention> mentions{Mention{QStringLiteral("bot1"), true}};
    const MarkdownBodyText chips = MarkdownBodyWrapper::buildText(
        "(met)All(met)(met)me(met)(met)u1(met)(met)bot1(met)(met)xAllx(met)", false, mentions, QStringLiteral("me"), labels);
    ASSERT_EQ(chips.chips.size(), 5);
    const struct {
        bool pill;
        bool clickable;
        QRgb color;
    } expected[] = {{true, false, 0xFFEEEEEE}, {true, true, 0xFFEEEEEE}, {false, true, 0xFF42A6C2},
                    {false, false, 0xFFBBE4DD}, {false, false, 0xFF42A6C2}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(chips.chips[i].pill, expected[i].pill) << i;
        EXPECT_EQ(chips.chips[i].clickable, expected[i].clickable) << i;
        EXPECT_EQ(chips.chips[i].textColor, expected[i].color) << i;
    }
    EXPECT_EQ(chips.chips[0].fill, 0xB3F0A0AA);
    EXPECT_EQ(chips.chips[1].fill, 0xFF227C9B);
    // A failed message: everything in the disabled colour, mentions inert.
    const MarkdownBodyText failed = MarkdownBodyWrapper::buildText("x https://a.com (met)u1(met)", true, {}, {}, labels);
    EXPECT_EQ(failed.formats.first().format.foreground().color().rgba(), MarkdownBodyWrapper::kFailedColor);
    EXPECT_FALSE(failed.chips.first().clickable);
}

TEST(MessageLinks, ActionsByLinkForm)
{
    const QString domain = StringForChannelInvitation::publicWebDomains().value(0);
    ASSERT_FALSE(domain.isEmpty());
    using K = MessageLinkAction::Kind;
    struct Case {
        QString link;
        bool failed;
        K kind;
        QString target; ///< the URL opened, or the invitation code
    };
    const QList<Case> cases{
        {"https://example.com/a?b=1", false, K::open, "https://example.com/a?b=1"},
        {"http://example.com", false, K::open, "http://example.com"},
        {"ftp://files.example.com/x.zip", false, K::open, "ftp://files.example.com/x.zip"},
        {"www.example.com/p", false, K::open, "http://www.example.com/p"},
        {"example.cn", false, K::open, "http://example.cn"},
        {"team@example.com", false, K::open, "mailto:team@example.com"},
        {"https://example.com", true, K::none, ""},
        {"https://" + domain + "/i/ABC123", false, K::invitation, "ABC123"},
        {"https://" + domain + "/i/ABC123", true, K::none, ""},
        {"https://" + domain + "/about", false, K::open, "https://" + domain + "/about"},
        {"http://", false, K::none, ""},
        {"www.exa mple.com", false, K::none, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        RecordingLinkOpener opener;
        const MessageLinkAction action = messageLinkAction(c.link, c.failed);
        EXPECT_EQ(action.kind, c.kind);
        opener.run(action);
        switch (c.kind) {
        case K::open:
            EXPECT_EQ(opener.calls, QList<QString>{"open " + c.target});
            break;
        case K::invitation:
            EXPECT_EQ(opener.calls, QList<QString>{"invite " + c.target});
            break;
        case K::none:
            EXPECT_TRUE(opener.calls.isEmpty());
            break;
        }
    }
}

class MessageTextRowTest : public testing::Test {
protected:
    void SetUp() override
    {
        AuthDataProvider::instance().setup(QStringLiteral("10001"), QStringLiteral("sig"));
        MarkdownBodyWrapper::clearCache();
    }
    void TearDown() override { AuthDataProvider::instance().clear(); }
};

TEST_F(MessageTextRowTest, RowHeightFollowsTheLaidOutTextAtEveryWidth)
{
    const auto theme = app_theme::MessageTheme::timeline();
    const Message m = blockText(QString("**粗体** 和 https://example.com/path 以及 (met)All(met) ").repeated(12));
    int previous = 0;
    for (const int width : {900, 600, 400, 250}) {
        const auto g = layoutMessageRow(m, MessageRowContext{true, false, false}, width, theme);
        const QSize block = MessageContentBlocks::instance().forMessage(m).sizeFor(m, g.block.width());
        EXPECT_EQ(g.block.height(), block.height()) << width;
        EXPECT_LE(block.width(), g.content.width());
        EXPECT_EQ(MessageContentBlocks::instance().forMessage(m).sizeFor(m, g.block.width()), block)
            << "paint and hit tests lay out at the measured width";
        EXPECT_EQ(block.height() % 24, 0) << "24 px line slots";
        EXPECT_GE(g.height, previous) << "narrower rows grow";
        previous = g.height;
    }
    // The quote stands below the text.
    TextMessage reply;
    reply.id = QStringLiteral("r");
    reply.content = QStringLiteral("answer");
    reply.referencedId = QStringLiteral("q");
    reply.state = MessageStatus::success;
    const auto g = layoutMessageRow(Message(reply), MessageRowContext{true, false, false}, 600, theme);
    EXPECT_EQ(g.quote.top(), g.block.bottom() + 1);
    EXPECT_EQ(g.quote.height(), 24);
}

TEST_F(MessageTextRowTest, SingleListedEmojiShowsLargeOthersAsText)
{
    EmojiDataProvider::instance().resetForTest();
    const QString smile = QString::fromUcs4(U"\U0001F600");
    const auto &block = MessageContentBlocks::instance().forKind(MessageKind::text);
    // The timeline hands its rows the emoji table with their items.
    const auto sizeOf = [&block](const Message &m, const EmojiDataProvider *table = &EmojiDataProvider::instance()) {
        return block.sizeFor(m, 600, TimelineItem::of(m, {}, {}, table));
    };
    EXPECT_NE(sizeOf(blockText(smile)), QSize(40, 40)) << "before the table is loaded: text";
    ASSERT_TRUE(EmojiDataProvider::instance().getEmojis());
    ASSERT_TRUE(EmojiDataProvider::instance().emojiOf(smile).has_value());
    EXPECT_EQ(sizeOf(blockText(smile)), QSize(40, 40));
    EXPECT_NE(sizeOf(blockText(smile), nullptr), QSize(40, 40)) << "a row without the table: text";
    EXPECT_NE(sizeOf(blockText(smile + " ")), QSize(40, 40));
    EXPECT_NE(sizeOf(blockText(smile + smile)), QSize(40, 40));
    EXPECT_NE(sizeOf(blockText(QString::fromUcs4(U"\U0001F44D\U0001F3FB"))), QSize(40, 40)) << "skin tone";
    EmojiDataProvider::instance().resetForTest();
}

TEST_F(MessageTextRowTest, PressingALinkRestylesAndReleasingOpensItThroughTheOpener)
{
    auto opener = std::make_shared<RecordingLinkOpener>();
    auto actions = std::make_shared<MessageRowActions>();
    actions->links = opener;
    const QString domain = StringForChannelInvitation::publicWebDomains().value(0);
    struct Case {
        Message message;
        QString expected;
    };
    const QList<Case> cases{
        {blockText(QStringLiteral("go https://example.com/x now")), QStringLiteral("open https://example.com/x")},
        {blockText(QStringLiteral("go www.example.com now")), QStringLiteral("open http://www.example.com")},
        {blockText(QStringLiteral("go https://example.com/x now"), MessageStatus::failed), QString()},
        {blockText("join https://" + domain + "/s/QWE789 now"), QStringLiteral("invite QWE789")},
    };
    for (const auto &c : cases) {
        opener->calls.clear();
        MessageRow row(nullptr, MessageHoverScope::messageList, actions);
        row.resize(700, 120);
        row.bind(c.message, MessageRowContext{true, false, false});
        row.show();
        const auto laid = MarkdownBodyWrapper::layoutFor(c.message, row.geometryNow().block.width(), row.item());
        ASSERT_EQ(laid->text->links.size(), 1);
        const QRectF box = laid->rangeRects(laid->text->links.first().start, laid->text->links.first().length).first();
        const QPoint at = (box.center() + row.geometryNow().block.topLeft()).toPoint();
        QTest::mousePress(&row, Qt::LeftButton, {}, at);
        EXPECT_TRUE(row.pressed());
        QTest::mouseRelease(&row, Qt::LeftButton, {}, at);
        EXPECT_FALSE(row.pressed());
        EXPECT_EQ(opener->calls, c.expected.isEmpty() ? QList<QString>{} : QList<QString>{c.expected});
        // Pressing plain text opens nothing.
        opener->calls.clear();
        const QPoint plain = row.geometryNow().block.topLeft() + QPoint(3, 8);
        QTest::mousePress(&row, Qt::LeftButton, {}, plain);
        QTest::mouseRelease(&row, Qt::LeftButton, {}, plain);
        EXPECT_TRUE(opener->calls.isEmpty());
    }
}

TEST_F(MessageTextRowTest, StateDebugSwitchShowsEveryRowsStatusInItsFooter)
{
    const Message sent = blockText(QStringLiteral("状态"));
    const auto theme = app_theme::MessageTheme::timeline();
    const auto before = layoutMessageRow(sent, MessageRowContext{true, false, false}, 600, theme);
    EXPECT_TRUE(before.footer.isEmpty());
    env_service::EnvMap map;
    map.set(QStringLiteral("ZEPH_DEV_ENABLED_MESSAGE_STATE"), QStringLiteral("true"));
    env_service::EnvTable::instance().resetForTest(map, QStringLiteral("/nonexistent/wendro"));
    env_service::EnvTable::instance().ensureSync();
    const auto after = layoutMessageRow(sent, MessageRowContext{true, false, false}, 600, theme);
    env_service::EnvTable::instance().resetForTest();
    EXPECT_FALSE(after.footer.isEmpty());
    EXPECT_EQ(messageFooterItems(sent, true).first().label, QStringLiteral("MessageStatus.success"));
}

namespace {
/// Stands in for the invitation card: 200 x 60, a link over all of it.
class CardStandIn final : public MessageContentBlock {
public:
    QSize sizeFor(const Message &, int width, const TimelineItem & = {}) const override { return {std::min(200, width), 60}; }
    void paint(QPainter &, const Message &, const QRect &rect, const MessageContentState &) const override { painted.append(rect); }
    MessageContentHit hitTest(const Message &, const QRect &, QPoint, const TimelineItem & = {}) const override
    {
        return {MessageContentHit::Kind::link, QStringLiteral("card"), true};
    }
    mutable QList<QRect> painted;
};
} // namespace

TEST_F(MessageTextRowTest, AnInvitationLinkAddsTheInstalledCardBelowTheText)
{
    const QString domain = StringForChannelInvitation::publicWebDomains().value(0);
    auto card = std::make_shared<CardStandIn>();
    MessageTextBlock &block = MessageContentBlocks::instance().textBlock();
    // The media card is installed from the start: measure the bare text without it.
    EXPECT_NE(dynamic_cast<const TextInvitationCardBlock *>(block.invitationCard()), nullptr);
    auto restore = qScopeGuard([&] { block.setInvitationCard(std::make_shared<TextInvitationCardBlock>()); });
    block.setInvitationCard(nullptr);
    const Message invitation = blockText("来 https://" + domain + "/i/ABC123 玩");
    const Message plain = blockText(QStringLiteral("来 https://example.com/i/ABC123 玩"));
    const QSize bare = block.sizeFor(invitation, 500);
    EXPECT_EQ(textInvitationCode(invitation), QStringLiteral("ABC123"));
    EXPECT_EQ(textInvitationCode(plain), QString());
    block.setInvitationCard(card);
    EXPECT_EQ(block.sizeFor(invitation, 500), QSize(std::max(bare.width(), 200), bare.height() + 4 + 60));
    EXPECT_EQ(block.sizeFor(plain, 500).height(), bare.height()) << "no card for other hosts";
    const QRect rect(10, 20, 500, block.sizeFor(invitation, 500).height());
    EXPECT_EQ(block.hitTest(invitation, rect, QPoint(20, rect.bottom() - 5)).target, QStringLiteral("card"));
    QImage image(600, 200, QImage::Format_ARGB32);
    QPainter painter(&image);
    block.paint(painter, invitation, rect, {});
    painter.end();
    ASSERT_EQ(card->painted.size(), 1);
    EXPECT_EQ(card->painted.first().top(), rect.top() + bare.height() + 4);
}
