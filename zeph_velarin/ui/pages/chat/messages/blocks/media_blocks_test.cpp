#include "data/models/image_size_fit.h"
#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "support/async_test.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/loading/progress_bar.h"
#include "ui/pages/chat/messages/blocks/audio/message_audio_block.h"
#include "ui/pages/chat/messages/blocks/common/media_icon_button.h"
#include "ui/pages/chat/messages/blocks/common/message_card_button.h"
#include "ui/pages/chat/messages/blocks/common/message_card_container.h"
#include "ui/pages/chat/messages/blocks/download_folder.h"
#include "ui/pages/chat/messages/blocks/file/message_file_block.h"
#include "ui/pages/chat/messages/blocks/image/media_image_cache.h"
#include "ui/pages/chat/messages/blocks/image/message_image_block.h"
#include "ui/pages/chat/messages/blocks/image/message_image_container.h"
#include "ui/pages/chat/messages/blocks/image/message_media_loading.h"
#include "ui/pages/chat/messages/blocks/invite/expired_invite_content.h"
#include "ui/pages/chat/messages/blocks/invite/invite_content.h"
#include "ui/pages/chat/messages/blocks/invite/invite_message_wrapper.h"
#include "ui/pages/chat/messages/blocks/invite/message_invite_block.h"
#include "ui/pages/chat/messages/blocks/media_blocks.h"
#include "ui/pages/chat/messages/blocks/media_footer.h"
#include "ui/pages/chat/messages/blocks/sticker/message_sticker_block.h"
#include "ui/pages/chat/messages/blocks/video/message_video_block.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"
#include "ui/pages/chat/messages/message_decoration/message_text_block.h"
#include "timing/durations.h"
#include "ui_user/image_file.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zeph;
using namespace std::chrono_literals;
using test_support::waitFor;

namespace {

/// What the blocks asked of the chat holder, the viewer and the invitations.
struct Recorder {
    QList<ChattingEvent> events;
    QList<QString> previews;
    QStringList entered;
    InvitationDetailsLookup invitations;
    MediaBlockHost host()
    {
        MediaBlockHost h;
        h.invitationDetails = invitations;
        h.chatting = [this](const ChattingEvent &e) { events.append(e); };
        h.previewImage = [this](const Message &m) { previews.append(m.id()); };
        h.enterChannel = [this](const QString &a, const QString &c, const QString &t) { entered.append(a + "/" + c + "/" + t); };
        return h;
    }
    template <class E>
    int count() const
    {
        return int(std::count_if(events.begin(), events.end(), [](const ChattingEvent &e) { return std::holds_alternative<E>(e); }));
    }
};

QString writePicture(const QTemporaryDir &dir, const QString &name, QSize size, QColor colour = Qt::blue)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

Message image(MessageStatus status, QString thumbnail, QString origin = {}, double progress = 0, qint64 w = 64, qint64 h = 48)
{
    ImageMessage m;
    m.id = QStringLiteral("img");
    m.state = status;
    m.attachment.fileKey = QStringLiteral("key");
    m.attachment.thumbnailFilePath = std::move(thumbnail);
    m.attachment.originFilePath = std::move(origin);
    m.attachment.progress = progress;
    m.attachment.width = w;
    m.attachment.height = h;
    return Message(m);
}

Message video(MessageStatus status, QString key, QString origin, double progress, QString saveAs = {}, QString frame = {})
{
    VideoMessage m;
    m.id = QStringLiteral("vid");
    m.state = status;
    m.name = QStringLiteral("clip.mp4");
    m.attachment.fileKey = std::move(key);
    m.attachment.originPath = std::move(origin);
    m.attachment.saveAsPath = std::move(saveAs);
    m.attachment.progress = progress;
    m.attachment.fileSize = 2048;
    m.attachment.width = 64;
    m.attachment.height = 36;
    m.attachment.firstFramePath = std::move(frame);
    return Message(m);
}

Message audio(MessageStatus status, QString key, QString origin, double progress, qint64 size = 3072)
{
    AudioMessage m;
    m.id = QStringLiteral("aud");
    m.state = status;
    m.name = QStringLiteral("voice.wav");
    m.attachment.fileKey = std::move(key);
    m.attachment.originPath = std::move(origin);
    m.attachment.progress = progress;
    m.attachment.fileSize = size;
    return Message(m);
}

Message file(MessageStatus status, QString key, QString origin, double progress, QString name = QStringLiteral("会议纪要.txt"))
{
    FileMessage m;
    m.id = QStringLiteral("fil");
    m.state = status;
    m.name = std::move(name);
    m.attachment.fileKey = std::move(key);
    m.attachment.originPath = std::move(origin);
    m.attachment.progress = progress;
    m.attachment.fileSize = 45;
    return Message(m);
}

Message sticker(MessageStatus status, QString path)
{
    StickerMessage m;
    m.id = QStringLiteral("stk");
    m.state = status;
    m.attachment.path = path;
    m.attachment.sticker.id = QStringLiteral("s1");
    m.attachment.sticker.localPath = path;
    return Message(m);
}

Message invite(QString token, bool fromSelf = false)
{
    InviteMessage m;
    m.id = QStringLiteral("inv");
    m.state = MessageStatus::success;
    m.fromSelf = fromSelf;
    m.invitationToken = std::move(token);
    return Message(m);
}

QStringList footerTexts(const QList<MessageFooterItem> &items)
{
    QStringList out;
    for (const auto &item : items) {
        out.append(item.kind == MessageFooterItem::Kind::text ? item.label : QStringLiteral("[") + item.label + QStringLiteral("]"));
    }
    return out;
}

} // namespace

TEST(ImageSizeFit, TheSizingTableGivesBoxFitAndDecodeSize)
{
    struct Row {
        QSizeF pixel;
        QSizeF box;
        ImageFit fit;
        QSize decode;
    };
    const QList<Row> table{
        {{30, 100}, {50, 166.67}, ImageFit::fill, {30, 100}},
        {{40, 40}, {50, 50}, ImageFit::fill, {40, 40}},
        {{60, 30}, {100, 50}, ImageFit::fill, {60, 30}},
        {{50, 50}, {50, 50}, ImageFit::fill, {100, 100}},
        {{98, 98}, {98, 98}, ImageFit::fill, {196, 196}},
        {{192, 192}, {192, 192}, ImageFit::fill, {384, 384}},
        {{193, 100}, {192, 100}, ImageFit::fitHeight, {386, 200}},
        {{1000, 500}, {192, 192}, ImageFit::fitHeight, {768, 384}},
        {{100, 1000}, {100, 192}, ImageFit::fitWidth, {200, 2000}},
        {{300, 20}, {192, 50}, ImageFit::fitHeight, {300, 20}},
        {{49, 200}, {50, 192}, ImageFit::fitWidth, {49, 200}},
    };
    for (const auto &row : table) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(row.pixel.width()).arg(row.pixel.height()).toStdString());
        const QSizeF box = ImageSizeFitExt::layout(row.pixel);
        EXPECT_NEAR(box.width(), row.box.width(), 0.01);
        EXPECT_NEAR(box.height(), row.box.height(), 0.01);
        EXPECT_EQ(ImageSizeFitExt::boxFit(row.pixel), row.fit);
        EXPECT_EQ(ImageSizeFitExt::cacheSize(row.pixel), row.decode);
    }
    // The edges: exactly 50 is not scaled up, exactly 192 is not cropped; the placeholder stays.
    EXPECT_FALSE(ImageSizeFitExt::needScaleUp(QSizeF(50, 50)));
    EXPECT_FALSE(ImageSizeFitExt::needCorp(QSizeF(192, 192)));
    EXPECT_EQ(MessageMediaLoading(QSizeF(98, 98)).size(), QSize(98, 98));
    // A degenerate size never divides by zero.
    EXPECT_EQ(ImageSizeFitExt::layout(QSizeF(0, 0)), QSizeF(50, 50));
    EXPECT_EQ(ImageSizeFitExt::cacheSize(QSizeF(0, 10)), QSize(50, 50));
}

TEST(CardTitle, KeepsTheEndWholeAndNeverSplitsAnEmoji)
{
    struct Case {
        QString title;
        qreal maxWidth;
        QString left;
        QString right;
    };
    const QList<Case> cases{
        {QStringLiteral("ab0123456789"), 216, QStringLiteral("ab"), QStringLiteral("0123456789")},
        {QStringLiteral("012345678"), 216, QStringLiteral("012345678"), QString()},
        {QStringLiteral("0123456789"), 216, QString(), QStringLiteral("0123456789")},
        {QStringLiteral("abcdefg.txt"), 118, QStringLiteral("abcdef"), QStringLiteral("g.txt")},
        // The cut would fall inside the surrogate pair: the emoji goes whole to the right part.
        {QStringLiteral("ab😀123456789"), 216, QStringLiteral("ab"), QStringLiteral("😀123456789")},
    };
    for (const auto &c : cases) {
        const auto [left, right] = CardTitle::split(c.title, c.maxWidth);
        EXPECT_EQ(left, c.left) << c.title.toStdString();
        EXPECT_EQ(right, c.right) << c.title.toStdString();
    }
    // Shrunk, the left part takes the ellipsis and the end stays.
    const QString shown = CardTitle::shown(QStringLiteral("a-very-long-file-name-of-a-report.pdf"), 216, 120);
    EXPECT_TRUE(shown.endsWith(QStringLiteral("report.pdf")));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
}

TEST(MediaProgressBar, StartsEmptyThenAnimatesToEachNewValue)
{
    timing::ScopedTimeScale fast(0.2);
    ui::ProgressBar bar(0.6, ui::ProgressBarStyle::media());
    EXPECT_EQ(bar.drawnValue(), 0);
    EXPECT_TRUE(bar.testAttribute(Qt::WA_TransparentForMouseEvents));
    bar.setValue(0.6);
    ASSERT_TRUE(waitFor([&] { return qFuzzyCompare(bar.drawnValue(), 0.6); }, 2s));
    bar.setValue(0.6); // the same value does not move
    EXPECT_DOUBLE_EQ(bar.drawnValue(), 0.6);
}

TEST(MediaCardButton, MarksIgnoreClicksWhateverTheirCallback)
{
    int taps = 0;
    for (auto type : {MessageCardButtonType::error, MessageCardButtonType::fileAbsent}) {
        MessageCardButton button(type, [&] { ++taps; });
        EXPECT_FALSE(button.clickable());
        EXPECT_TRUE(button.testAttribute(Qt::WA_TransparentForMouseEvents));
        button.click();
    }
    EXPECT_EQ(taps, 0);
    MessageCardButton play(MessageCardButtonType::play, [&] { ++taps; });
    play.resize(20, 20);
    QTest::mouseClick(&play, Qt::LeftButton);
    EXPECT_EQ(taps, 1);
}

TEST(MediaImageCache, DecodesOffTheUiThreadAtTheDecodeSizeWithinItsLimit)
{
    QTemporaryDir dir;
    const QString big = writePicture(dir, QStringLiteral("big.png"), QSize(1000, 500));
    auto &cache = MediaImageCache::instance();
    cache.clear();
    std::optional<MediaImageCache::Result> got;
    QObject receiver;
    cache.request(big, ImageSizeFitExt::cacheSize(QSizeF(1000, 500)), &receiver, [&](const MediaImageCache::Result &r) { got = r; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_EQ(got->outcome, MediaImageCache::Outcome::image);
    EXPECT_EQ(got->image.size(), QSize(768, 384));
    EXPECT_TRUE(cache.cached(big, QSize(768, 384)).has_value());

    // Missing and undecodable files give their outcome, never a picture.
    EXPECT_EQ(MediaImageCache::decode(dir.filePath(QStringLiteral("none.png")), QSize(10, 10)).outcome, MediaImageCache::Outcome::missing);
    QFile junk(dir.filePath(QStringLiteral("junk.png")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    EXPECT_EQ(MediaImageCache::decode(junk.fileName(), QSize(10, 10)).outcome, MediaImageCache::Outcome::failed);

    // The cache keeps to its byte limit, dropping the least recently used.
    const qint64 limit = cache.byteLimit();
    cache.setByteLimit(768 * 384 * 4 + 10);
    const QString other = writePicture(dir, QStringLiteral("other.png"), QSize(1000, 500), Qt::red);
    got.reset();
    cache.request(other, QSize(768, 384), &receiver, [&](const MediaImageCache::Result &r) { got = r; });
    ASSERT_TRUE(waitFor([&] { return got.has_value(); }));
    EXPECT_EQ(cache.entries(), 1);
    EXPECT_LE(cache.bytes(), cache.byteLimit());
    EXPECT_FALSE(cache.cached(big, QSize(768, 384)).has_value());
    cache.setByteLimit(limit);
    cache.clear();
}

TEST(MessageImageBlock, DimsWhileMovingMarksFailuresAndOpensTheViewerWhenReady)
{
    QTemporaryDir dir;
    const QString thumb = writePicture(dir, QStringLiteral("t.png"), QSize(64, 48));
    Recorder rec;
    // Sending with a thumbnail: dimmed, bar shown, no clicks, no viewer.
    MessageImageBlock sending(image(MessageStatus::sending, thumb), rec.host());
    EXPECT_EQ(sending.size(), QSize(67, 50));
    EXPECT_TRUE(sending.container()->props().showMask);
    EXPECT_TRUE(sending.container()->props().showProgressBar);
    EXPECT_TRUE(sending.container()->testAttribute(Qt::WA_TransparentForMouseEvents));
    sending.tap();
    EXPECT_TRUE(rec.previews.isEmpty());

    // Received, nothing fetched yet: the loading animation in the final box, dimmed.
    MessageImageBlock empty(image(MessageStatus::success, {}), rec.host());
    EXPECT_TRUE(empty.container()->isLoadingShown());
    EXPECT_TRUE(empty.container()->props().showMask);

    // Sent and shown: a click opens the viewer; the picture decodes.
    MessageImageBlock shown(image(MessageStatus::success, thumb, thumb, 1), rec.host());
    shown.show();
    EXPECT_FALSE(shown.container()->props().showMask);
    ASSERT_TRUE(waitFor([&] { return shown.container()->hasPicture(); }));
    QTest::mouseClick(shown.container(), Qt::LeftButton);
    EXPECT_EQ(rec.previews, QList<QString>{QStringLiteral("img")});

    // Failed: the red bar; a vanished file asks for the thumbnail again, once per path.
    MessageImageBlock failed(image(MessageStatus::failed, dir.filePath(QStringLiteral("gone.png"))), rec.host());
    EXPECT_TRUE(failed.container()->props().showErrorBar);
    ASSERT_TRUE(waitFor([&] { return rec.count<ChattingTryDownloadMessageThumbnail>() == 1; }));
    failed.setMessage(image(MessageStatus::failed, dir.filePath(QStringLiteral("gone.png"))));
    MessageImageBlock again(image(MessageStatus::success, dir.filePath(QStringLiteral("gone.png"))), rec.host());
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(rec.count<ChattingTryDownloadMessageThumbnail>(), 1); // another row of the same path asks no more

    EXPECT_EQ(footerTexts(messageFooterItems(image(MessageStatus::failed, thumb))),
              (QStringList{QStringLiteral("发送失败"), QStringLiteral("[重新发送]")}));
    EXPECT_EQ(footerTexts(messageFooterItems(image(MessageStatus::success, thumb), true)),
              QStringList{QStringLiteral("MessageStatus.success")});
}

TEST(MessageVideoBlock, FollowsTheAttachmentThroughItsStates)
{
    QTemporaryDir dir;
    const QString frame = writePicture(dir, QStringLiteral("f.png"), QSize(64, 36));
    setSystemDownloadFolderForTest([&] { return dir.filePath(QStringLiteral("Downloads")); });
    Recorder rec;
    // Absent: the download button, dimmed, the size and the start-download button in the footer.
    MessageVideoBlock absent(video(MessageStatus::success, QStringLiteral("k"), {}, 0, {}, frame), rec.host());
    auto *download = qobject_cast<MediaIconButton *>(absent.container()->overlay());
    ASSERT_NE(download, nullptr);
    EXPECT_TRUE(download->icon().endsWith(QStringLiteral("video_download.svg")));
    EXPECT_TRUE(absent.container()->props().showMask);
    download->click();
    ASSERT_EQ(rec.count<ChattingStartDownload>(), 1);
    EXPECT_EQ(std::get<ChattingStartDownload>(rec.events.last()).savePath, dir.filePath(QStringLiteral("Downloads")));
    EXPECT_EQ(footerTexts(messageFooterItems(video(MessageStatus::success, QStringLiteral("k"), {}, 0))),
              (QStringList{QStringLiteral("2 KB"), QStringLiteral("[下载]")}));

    // Downloading: no button, dimmed and inert, progress text and cancel.
    absent.setMessage(video(MessageStatus::success, QStringLiteral("k"), {}, 0.5, {}, frame));
    EXPECT_EQ(absent.container()->overlay(), nullptr);
    EXPECT_TRUE(absent.container()->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(footerTexts(messageFooterItems(video(MessageStatus::success, QStringLiteral("k"), {}, 0.5))),
              (QStringList{QStringLiteral("1 KB/2 KB"), QStringLiteral("[取消接收]")}));

    // Ready: the play button, bright, nothing in the footer.
    absent.setMessage(video(MessageStatus::success, QStringLiteral("k"), frame, 1, {}, frame));
    auto *play = qobject_cast<MediaIconButton *>(absent.container()->overlay());
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->icon().endsWith(QStringLiteral("/play.svg")));
    EXPECT_FALSE(absent.container()->props().showMask);
    EXPECT_TRUE(messageFooterItems(video(MessageStatus::success, QStringLiteral("k"), frame, 1)).isEmpty());

    // Only a save-as path: unknown, no button, not dimmed, ignores the mouse.
    MessageVideoBlock unknown(video(MessageStatus::success, QStringLiteral("k"), {}, 1, frame, frame), rec.host());
    EXPECT_EQ(unknown.container()->overlay(), nullptr);
    EXPECT_FALSE(unknown.container()->props().showMask);
    EXPECT_TRUE(unknown.container()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Missing and failed: the red bar and "无法发送" without resend.
    const Message missing = video(MessageStatus::failed, {}, {}, 0);
    EXPECT_TRUE(MessageVideoBlock::isError(missing));
    EXPECT_EQ(footerTexts(messageFooterItems(missing)), QStringList{QStringLiteral("无法发送")});
    setSystemDownloadFolderForTest({});
}

TEST(MessageAudioAndFileBlocks, CardTextsButtonsAndFooters)
{
    Recorder rec;
    struct Case {
        Message message;
        QString description;
        std::optional<MessageCardButtonType> button;
        bool errorMark;
        int height;
        QStringList footer;
    };
    const QList<Case> cases{
        {audio(MessageStatus::success, QStringLiteral("k"), {}, 0.5), QStringLiteral("1.50 KB/3 KB"), std::nullopt, false, 70,
         {QStringLiteral("[取消接收]")}},
        {audio(MessageStatus::success, QStringLiteral("k"), {}, 0, 1536), QStringLiteral("1.50 KB"), MessageCardButtonType::download,
         false, 68, {}},
        {audio(MessageStatus::sending, {}, QStringLiteral("/a.wav"), 0.3), QStringLiteral("921 B/3 KB"), MessageCardButtonType::play,
         false, 70, {QStringLiteral("[取消发送]")}},
        {audio(MessageStatus::failed, {}, QStringLiteral("/a.wav"), 1), QStringLiteral("文件传输失败"),
         MessageCardButtonType::fileAbsent, true, 68, {QStringLiteral("发送失败"), QStringLiteral("[重新发送]")}},
        {audio(MessageStatus::failed, {}, {}, 0), QStringLiteral("文件已丢失"), MessageCardButtonType::error, true, 68,
         {QStringLiteral("文件已丢失")}},
        {file(MessageStatus::success, QStringLiteral("k"), {}, 0.5), QStringLiteral("22 B/45 B"), std::nullopt, false, 70,
         {QStringLiteral("[取消接收]")}},
        {file(MessageStatus::success, {}, QStringLiteral("/f.txt"), 1), QStringLiteral("45 B"), MessageCardButtonType::openFolder,
         false, 68, {}},
        // A failed file: the mark, never the red bar.
        {file(MessageStatus::failed, {}, QStringLiteral("/f.txt"), 1), QStringLiteral("文件传输失败"),
         MessageCardButtonType::fileAbsent, false, 68, {QStringLiteral("发送失败"), QStringLiteral("[重新发送]")}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        EXPECT_EQ(MessageAudioBlock::description(c.message), c.description);
        EXPECT_EQ(MessageAudioBlock::buttonType(c.message), c.button);
        const auto props = MessageAudioBlock::cardProps(c.message);
        EXPECT_EQ(props.errorMark, c.errorMark);
        EXPECT_EQ(media_blocks::size(c.message, 600).height(), c.height);
        EXPECT_EQ(footerTexts(messageFooterItems(c.message)), c.footer);
        std::unique_ptr<MediaBlock> block(media_blocks::create(c.message, rec.host(), nullptr));
        const QWidget *card = block->findChild<MessageCardContainer *>();
        ASSERT_NE(card, nullptr);
        auto *button = block->findChild<MessageCardButton *>();
        EXPECT_EQ(button ? std::optional(button->type()) : std::nullopt, c.button);
    }
    // The card keeps to its widths whatever the title.
    const Message longName = file(MessageStatus::success, {}, QStringLiteral("/f.txt"), 1, QString(200, QLatin1Char('x')));
    EXPECT_EQ(media_blocks::size(longName, 600).width(), 336);
    EXPECT_EQ(media_blocks::size(file(MessageStatus::success, {}, QStringLiteral("/f.txt"), 1, QStringLiteral("a")), 600).width(), 220);
    EXPECT_EQ(media_blocks::size(longName, 200).width(), 200);

    // The download button without a downloads folder: the toast, then the sandbox's folder.
    setSystemDownloadFolderForTest([] { return QString(); });
    MessageAudioBlock absent(audio(MessageStatus::success, QStringLiteral("k"), {}, 0), rec.host());
    absent.findChild<MessageCardButton *>()->click();
    ASSERT_EQ(rec.count<ChattingStartDownload>(), 1);
    EXPECT_FALSE(std::get<ChattingStartDownload>(rec.events.last()).savePath.isEmpty());
    setSystemDownloadFolderForTest({});
}

TEST(MessageStickerBlock, PlaceholderUntilFetchedThenTheStickerAnimated)
{
    QTemporaryDir dir;
    Recorder rec;
    MessageStickerBlock waiting(sticker(MessageStatus::success, {}), rec.host());
    EXPECT_NE(waiting.placeholder(), nullptr);
    EXPECT_EQ(waiting.size(), QSize(98, 98));
    EXPECT_EQ(MessageStickerBlock::sizeFor(sticker(MessageStatus::success, {})), QSize(98, 98));
    const QString path = writePicture(dir, QStringLiteral("s.png"), QSize(120, 80), Qt::yellow);
    waiting.setMessage(sticker(MessageStatus::success, path));
    EXPECT_EQ(waiting.placeholder(), nullptr);
    ASSERT_NE(waiting.image(), nullptr);
    EXPECT_EQ(waiting.size(), QSize(100, 100));
    EXPECT_TRUE(waiting.image()->props().animate);
    EXPECT_EQ(waiting.image()->props().fit, ui::BoxFit::contain);
    EXPECT_EQ(footerTexts(messageFooterItems(sticker(MessageStatus::failed, path))),
              (QStringList{QStringLiteral("发送失败"), QStringLiteral("[重新发送]")}));
}

TEST(MessageInviteBlock, CardsByTokenAndCodeAndEnteringTheChannel)
{
    QHash<QString, ChannelInvitationDetailModel> known;
    known.insert(QStringLiteral("tok-normal"), {QStringLiteral("INVITE_NORMAL"), QStringLiteral("other"), QStringLiteral("20001"),
                                                QStringLiteral("测试区域"), {}, QStringLiteral("c1"), QStringLiteral("大厅"),
                                                QStringLiteral("TEXT")});
    known.insert(QStringLiteral("tok-home"), {QStringLiteral("INVITE_NORMAL"), QStringLiteral("other"), QStringLiteral("20001"),
                                              QStringLiteral("测试区域"), {}, {}, {}, QStringLiteral("TEXT")});
    known.insert(QStringLiteral("tok-expired"), {QStringLiteral("INVITE_EXPIRE"), QStringLiteral("other"), QStringLiteral("20001"),
                                                 QStringLiteral("测试区域"), {}, QStringLiteral("c1"), QStringLiteral("大厅"),
                                                 QStringLiteral("TEXT")});
    known.insert(QStringLiteral("CODE11"), known.value(QStringLiteral("tok-normal")));
    QStringList asked;
    Recorder rec;
    rec.invitations = [&](QString key, bool byCode) -> QCoro::Task<std::optional<ChannelInvitationDetailModel>> {
        asked.append((byCode ? QStringLiteral("code:") : QStringLiteral("token:")) + key);
        const auto found = known.constFind(key);
        co_return found == known.constEnd() ? std::nullopt : std::optional(*found);
    };

    // Unknown: the placeholder keeps the card's height.
    MessageInviteBlock unknown(invite(QStringLiteral("nope")), rec.host());
    ASSERT_TRUE(test_support::flushPosted()); // the look-up has answered
    EXPECT_EQ(unknown.card(), nullptr);
    EXPECT_EQ(MessageInviteBlock::sizeFor(invite(QStringLiteral("nope"))), QSize(320, 162));

    MessageInviteBlock normal(invite(QStringLiteral("tok-normal")), rec.host());
    ASSERT_TRUE(waitFor([&] { return normal.card() != nullptr; }));
    auto *content = qobject_cast<InviteContent *>(normal.card()->child());
    ASSERT_NE(content, nullptr);
    EXPECT_FALSE(content->props().fromSelf);
    EXPECT_EQ(InviteContent::title(content->props().fromSelf), QStringLiteral("你收到了一个域邀请"));
    EXPECT_EQ(content->size(), QSize(320, 162));
    content->enterButton()->resize(56, 36);
    QTest::mouseClick(content->enterButton(), Qt::LeftButton, {}, QPoint(20, 18));
    EXPECT_EQ(rec.entered, QStringList{QStringLiteral("20001/c1/TEXT")});

    MessageInviteBlock home(invite(QStringLiteral("tok-home")), rec.host());
    ASSERT_TRUE(waitFor([&] { return home.card() != nullptr; }));
    EXPECT_EQ(InviteContent::channelLine(qobject_cast<InviteContent *>(home.card()->child())->props().channelName),
              QStringLiteral("主页"));

    MessageInviteBlock expired(invite(QStringLiteral("tok-expired")), rec.host());
    ASSERT_TRUE(waitFor([&] { return expired.card() != nullptr; }));
    auto *gone = qobject_cast<ExpiredInviteContent *>(expired.card()->child());
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->height(), 126);
    EXPECT_EQ(expired.card()->findChild<ui::BoxedText *>(), nullptr); // no button

    // Under a text message's link the title follows whether the text is the user's own.
    TextMessage text;
    text.id = QStringLiteral("t");
    text.fromSelf = true;
    MessageInviteBlock byCode(QStringLiteral("CODE11"), Message(text), rec.host());
    ASSERT_TRUE(waitFor([&] { return byCode.card() != nullptr; }));
    EXPECT_TRUE(qobject_cast<InviteContent *>(byCode.card()->child())->props().fromSelf);
    MessageInviteBlock noCode(QString(), Message(text), rec.host());
    EXPECT_TRUE(asked.contains(QStringLiteral("code:CODE11")));
    EXPECT_FALSE(asked.contains(QStringLiteral("code:")));
}

TEST(TextInvitationCard, ATextRowWithAnInvitationLinkShowsTheCardUnderItsTextAndOthersDoNot)
{
    // The list hands its rows where the cards' details come from.
    auto actions = std::make_shared<MessageRowActions>();
    actions->invitationDetails = [](QString key, bool byCode) -> QCoro::Task<std::optional<ChannelInvitationDetailModel>> {
        if (!byCode || key != QStringLiteral("ABC123")) {
            co_return std::nullopt;
        }
        co_return ChannelInvitationDetailModel{QStringLiteral("INVITE_NORMAL"), QStringLiteral("other"), QStringLiteral("20001"),
                                               QStringLiteral("测试区域"), {}, {}, {}, {}};
    };
    const QString domain = StringForChannelInvitation::publicWebDomains().value(0);
    auto text = [](QString id, QString body) {
        TextMessage t;
        t.id = std::move(id);
        t.content = std::move(body);
        t.state = MessageStatus::success;
        return Message(t);
    };
    const Message invitation = text(QStringLiteral("t1"), "来玩 https://" + domain + "/i/ABC123");
    const Message other = text(QStringLiteral("t2"), "来玩 https://" + domain + "/i/XYZ789");
    const Message plain = text(QStringLiteral("t3"), QStringLiteral("来玩 https://example.com/i/ABC123"));
    constexpr int kWidth = 600;

    QWidget window;
    window.resize(kWidth, 800);
    auto *row = new MessageRow(&window, MessageHoverScope::messageList, actions);
    auto *plainRow = new MessageRow(&window, MessageHoverScope::messageList, actions);
    row->bind(invitation, {});
    plainRow->bind(plain, {});
    // The row's height holds the card (4 px gap, 162 px) whatever the answer, so the list's cache agrees.
    EXPECT_EQ(row->heightAt(kWidth) - plainRow->heightAt(kWidth), 4 + 162);
    row->setGeometry(0, 0, kWidth, row->heightAt(kWidth));
    plainRow->setGeometry(0, 400, kWidth, plainRow->heightAt(kWidth));
    window.show();

    MessageInviteBlock *card = row->findChild<MessageInviteBlock *>();
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(waitFor([&] { return card->card() != nullptr; }));
    EXPECT_TRUE(card->isVisible());
    const QRect block = row->geometryNow().block;
    const int textHeight = MarkdownBodyWrapper::layoutFor(invitation, block.width())->size.height();
    EXPECT_EQ(card->mapTo(row, QPoint(0, 0)), block.topLeft() + QPoint(0, textHeight + 4));
    EXPECT_LE(card->mapTo(row, QPoint(0, card->height())).y(), block.bottom() + 1);
    EXPECT_TRUE(bool(card->host().enterChannel)) << "\"进入\" reaches the channel invitations";
    EXPECT_EQ(plainRow->findChild<MessageInviteBlock *>(), nullptr);
    EXPECT_EQ(card->cardWidth(), 320);
    // A narrow row narrows the card to the room under the text, button included.
    row->setGeometry(0, 0, 300, row->heightAt(300));
    EXPECT_EQ(card->cardWidth(), row->geometryNow().block.width());
    EXPECT_LT(card->cardWidth(), 320);
    ASSERT_TRUE(waitFor([&] { return card->card() != nullptr; }));
    EXPECT_EQ(card->card()->width(), card->cardWidth());

    // Reused for another invitation the row gets a new card; reused for a plain text it shows none.
    QPointer<MessageInviteBlock> old(card);
    row->bind(other, {});
    EXPECT_TRUE(old.isNull()) << "an answer for the old code never shows under the new text";
    EXPECT_NE(row->findChild<MessageInviteBlock *>(), nullptr);
    row->bind(plain, {});
    auto *holder = row->findChild<QWidget *>(QStringLiteral("textInvitationCard"));
    ASSERT_NE(holder, nullptr);
    EXPECT_FALSE(holder->isVisible());
}
