// The send actions against a real sender holder (the in-process engine), real files and the
// clipboard's contents as given; the dialogs are answered by the test.
#include "ui/pages/chat/send_bar/message_actions_mixin.h"

#include "data/data/chat/last_edit_data_provider.h"
#include "data/data/provider_test_support.h"
#include "data/data/session_context.h"
#include "data/models/file_size_text.h"
#include "data/sdk/repository/im_repository.h"
#include "etc/toast/recorded_toasts.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/bloc/area/area_state.h"
#include "ui/pages/chat/send_bar/area_send_bar_wrapper.h"
#include "ui/pages/chat/send_bar/dialog/file_preview.h"
#include "ui/pages/chat/send_bar/dialog/file_preview_file_name.h"
#include "ui/pages/chat/send_bar/dialog/send_file_confirm.h"
#include "ui/pages/chat/send_bar/dialog/send_file_confirm_content.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"
#include "service/video_frame/video_frame_source.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <optional>

using namespace provider_test;
using namespace zeph;
using namespace std::chrono_literals;
using test_support::runTask;
using test_support::waitFor;

namespace {

// Hands out one prepared picture as every video's first frame.
class OneFrame final : public VideoFrameSource {
public:
    explicit OneFrame(QString frame) : m_frame(std::move(frame)) {}
    QString generateRandomTempPath() override { return QStringLiteral("/unused/out.jpg"); }
    QCoro::Task<QString> firstFrame(QString videoPath, QString) override
    {
        asked.append(QFileInfo(videoPath).fileName());
        co_return m_frame;
    }
    QStringList asked;

private:
    QString m_frame;
};

class BuyingMembership final : public MembershipDialog {
public:
    explicit BuyingMembership(bool &vip) : m_vip(vip) {}
    QCoro::Task<> showVipDialog(QWidget *, MainBlocsProvider *) override
    {
        ++shown;
        m_vip = true;
        co_return;
    }
    int shown = 0;

private:
    bool &m_vip;
};

class SendBarActionsTest : public BareServiceProviderTest {
protected:
    void SetUp() override
    {
        ProviderTest::SetUp();
        setSwitches({{"ZEPH_DEV_ENABLED_MOCK_IM", "true"}});
        LastEditDataProvider::instance().clear();
        LastSendTimestampDataProvider::instance().clear();
        toasts.emplace(); // after the base's reset of the toasts
        ImRepository::instance().messagesComing(&context, [this](const Message &message) { sent.append(message); });
        sender = std::make_unique<SenderBloc>(SessionContext::application(), nullptr, SenderBloc::Dependencies{
            {}, {}, [](QString, QString) -> QCoro::Task<QSizeF> { co_return QSizeF(64, 48); }});
        sender->add(SenderInitial{});
        sender->add(SenderSessionChanged{QStringLiteral("c-actions"), 0, std::nullopt, {}, QStringLiteral("a1")});
        ASSERT_TRUE(waitFor([&] { return sender->state().sessionId == QStringLiteral("c-actions"); }));
    }
    void TearDown() override
    {
        sender.reset();
        toasts.reset();
        ProviderTest::TearDown();
    }

    MessageActionsContext contextFor()
    {
        MessageActionsContext c;
        c.sender = sender.get();
        c.isVip = [this] { return vip; };
        c.membership = &membership;
        c.readClipboard = [this] { return clipboard; };
        c.writeClipboard = [this](const QString &text) { copied = text; };
        c.confirmFile = [this](QWidget *, QString path, QString name) -> QCoro::Task<bool> {
            // The dialog's own content, as the user would see it.
            SendFileConfirmContent content(path, name, nullptr, {}, {});
            offered << path;
            titles << content.title();
            co_return confirmAnswer;
        };
        c.oversizeDialog = [this](QWidget *) -> QCoro::Task<bool> {
            ++oversizeShown;
            co_return oversizeAnswer;
        };
        c.nameOf = [](const QString &uid) -> std::optional<QString> {
            return uid == QLatin1String("10002") ? std::optional(QStringLiteral("路人乙")) : std::nullopt;
        };
        return c;
    }

    QString sizedFile(const QString &name, qint64 bytes)
    {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_TRUE(file.resize(bytes)); // sparse: no disk is used
        return path;
    }

    std::optional<RecordedToasts> toasts;
    QObject context;
    QList<Message> sent;
    std::unique_ptr<SenderBloc> sender;
    QTemporaryDir files;
    bool vip = false;
    BuyingMembership membership{vip};
    PasteboardData clipboard;
    QString copied;
    QStringList offered;
    QStringList titles;
    bool confirmAnswer = true;
    bool oversizeAnswer = false;
    int oversizeShown = 0;
};

TEST_F(SendBarActionsTest, FileSizeLimitsByMembership)
{
    struct Case {
        const char *name;
        qint64 bytes;
        bool member;
        bool offered;
        bool oversize;
        bool memberToast;
    };
    const Case cases[] = {
        {"under-limit.bin", 11'534'335, false, true, false, false},
        {"at-limit.bin", 11'534'336, false, false, true, false},
        {"member-under.bin", 115'343'359, true, true, false, false},
        {"member-at-limit.bin", 115'343'360, true, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        offered.clear();
        oversizeShown = 0;
        toasts->shown.clear();
        vip = c.member;
        confirmAnswer = false; // the dialog is only looked at here
        MessageActionsMixin actions(contextFor());
        const QString path = sizedFile(QString::fromLatin1(c.name), c.bytes);
        runTask(actions.processFileToSend(path));
        EXPECT_EQ(offered == QStringList{path}, c.offered);
        EXPECT_EQ(oversizeShown == 1, c.oversize);
        EXPECT_EQ(toasts->shown.contains(MessageActionsMixin::kVipTooLargeToast), c.memberToast);
    }
}

TEST_F(SendBarActionsTest, MembershipBoughtFromTheOversizeDialogOffersTheSameFile)
{
    oversizeAnswer = true;
    MessageActionsMixin actions(contextFor());
    const QString path = sizedFile(QStringLiteral("big.zip"), 20'000'000);
    runTask(actions.processFileToSend(path));
    EXPECT_EQ(membership.shown, 1);
    EXPECT_EQ(offered, QStringList{path});
    ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.first().kind(), MessageKind::file);

    // Declined: nothing more.
    vip = false;
    oversizeAnswer = false;
    offered.clear();
    runTask(actions.processFileToSend(path));
    EXPECT_TRUE(offered.isEmpty());
}

TEST_F(SendBarActionsTest, ConfirmedFilesGoOutByKindAndACancelSendsNothing)
{
    MessageActionsMixin actions(contextFor());
    const std::pair<const char *, MessageKind> kinds[] = {
        {"shot.PNG", MessageKind::image}, {"clip.mov", MessageKind::video},
        {"voice.m4a", MessageKind::audio}, {"notes.tar.gz", MessageKind::file}};
    for (const auto &[name, kind] : kinds) {
        SCOPED_TRACE(name);
        const int before = int(sent.size());
        const QString path = sizedFile(QString::fromLatin1(name), 10);
        if (kind == MessageKind::image) {
            QImage(8, 8, QImage::Format_RGB32).save(path, "PNG");
        }
        runTask(actions.processFileToSend(path));
        if (kind == MessageKind::video) {
            continue; // the first frame needs the video program; its path is the holder's test
        }
        ASSERT_TRUE(waitFor([&] { return sent.size() == before + 1; }));
        EXPECT_EQ(sent.last().kind(), kind);
    }
    EXPECT_EQ(titles, (QStringList{"发送图片", "发送视频", "发送音频", "发送文件"}));

    confirmAnswer = false;
    const int before = int(sent.size());
    runTask(actions.processFileToSend(sizedFile(QStringLiteral("kept.txt"), 3)));
    ASSERT_TRUE(test_support::flushPosted());
    EXPECT_EQ(sent.size(), before);

    // A file that is gone: an error toast, no dialog.
    offered.clear();
    runTask(actions.processFileToSend(files.filePath(QStringLiteral("missing.txt"))));
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_TRUE(toasts->shown.contains(MessageActionsMixin::kUnreadableToast));
}

TEST_F(SendBarActionsTest, AVideoPreviewShowsTheFrameOfTheSourceItWasGiven)
{
    const QString frame = files.filePath(QStringLiteral("frame.png"));
    QImage picture(64, 36, QImage::Format_RGB32);
    picture.fill(Qt::darkGray);
    ASSERT_TRUE(picture.save(frame));
    const auto frames = std::make_shared<OneFrame>(frame);
    FilePreview preview(sizedFile(QStringLiteral("clip.mp4"), 10), QStringLiteral("clip.mp4"), frames);
    ASSERT_TRUE(waitFor([&] { return preview.pictureSize() == QSize(64, 36); }));
    EXPECT_EQ(frames->asked, QStringList{QStringLiteral("clip.mp4")});
}

TEST_F(SendBarActionsTest, PastedScreenshotIsAPrivateWebpImage)
{
    QImage shot(40, 30, QImage::Format_RGB32);
    shot.fill(Qt::darkCyan);
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    shot.save(&png, "PNG");
    clipboard.image = png.data();
    MessageActionsMixin actions(contextFor());
    RichEditingController controller;
    runTask(actions.processPasteBoard(&controller));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(titles, QStringList{QStringLiteral("发送图片")});
    const QFileInfo written(offered.first());
    EXPECT_TRUE(written.fileName().endsWith(QLatin1String(".webp")));
    EXPECT_EQ(QImage(written.filePath()).size(), QSize(40, 30));
    EXPECT_EQ(QFileInfo(written.path()).permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteOther), 0);
    ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }));
    EXPECT_EQ(sent.first().kind(), MessageKind::image);

    // Bytes that are no picture: reported, nothing offered.
    clipboard.image = QByteArray("not a picture");
    offered.clear();
    runTask(actions.processPasteBoard(&controller));
    EXPECT_TRUE(offered.isEmpty());
    EXPECT_FALSE(m_reports.isEmpty());

    // Text goes in at the selection.
    clipboard = {QStringLiteral("粘贴"), {}, std::nullopt};
    controller.setValue({QStringLiteral("abcd"), {1, 3}, {}});
    runTask(actions.processPasteBoard(&controller));
    EXPECT_EQ(controller.text(), QStringLiteral("a粘贴d"));
    EXPECT_EQ(controller.selection(), TextSelection::collapsed(3));
}

TEST_F(SendBarActionsTest, NewLineCutAndCopy)
{
    MessageActionsMixin actions(contextFor());
    RichEditingController controller;
    controller.setValue({QStringLiteral("abcd"), TextSelection::collapsed(2), {}});
    MessageActionsMixin::addNewLine(controller);
    EXPECT_EQ(controller.text(), QStringLiteral("abcd\n"));
    EXPECT_EQ(controller.selection(), TextSelection::collapsed(5));

    const QString text = QStringLiteral("hi (met)All(met) and (met)10002(met) ok");
    controller.setValue({text, {0, int(text.size()) - 3}, {}});
    actions.copySelection(controller);
    EXPECT_EQ(copied, QStringLiteral("hi @全体成员 and @路人乙"));
    EXPECT_EQ(controller.text(), text);
    EXPECT_TRUE(actions.determineMenuAction(MessageActionsMixin::MenuItem::cut, controller));
    EXPECT_EQ(copied, QStringLiteral("hi @全体成员 and @路人乙"));
    EXPECT_EQ(controller.text(), QStringLiteral(" ok"));
    EXPECT_EQ(controller.selection(), TextSelection::collapsed(0));
    EXPECT_FALSE(actions.determineMenuAction(MessageActionsMixin::MenuItem::selectAll, controller));

    copied.clear();
    actions.cutSelection(controller); // an empty selection does nothing
    EXPECT_TRUE(copied.isEmpty());
    EXPECT_EQ(controller.text(), QStringLiteral(" ok"));
}

TEST_F(SendBarActionsTest, MentionAllAndTagsAreCheckedAtSendTime)
{
    struct Case {
        bool canMentionAll;
        bool expectFlag;
        int expectMentions;
    };
    for (const Case c : {Case{false, false, 1}, Case{true, true, 2}}) {
        SCOPED_TRACE(c.canMentionAll);
        sent.clear();
        MessageActionsContext context = contextFor();
        context.canMentionAll = [c] { return c.canMentionAll; };
        context.canSendImportant = [] { return false; };
        MessageActionsMixin actions(context);
        sender->add(SenderChangeSpecialMessageTagState{RichEditorButtonType::important, true});
        ASSERT_TRUE(waitFor([&] { return sender->state().importantSelected(); }));
        RichEditingController controller;
        controller.setText(QStringLiteral("(met)All(met) (met)10002(met) look  \n"));
        actions.submitText(controller);
        ASSERT_TRUE(waitFor([&] { return sent.size() == 1; }));
        const auto *message = sent.first().as<TextMessage>();
        ASSERT_NE(message, nullptr);
        EXPECT_EQ(message->content, QStringLiteral("(met)All(met) (met)10002(met) look"));
        EXPECT_EQ(message->isMentionAll, c.expectFlag);
        EXPECT_EQ(message->mentions.size(), c.expectMentions);
        EXPECT_TRUE(message->styles.isEmpty()); // important needs the right
        EXPECT_TRUE(controller.text().isEmpty());
        EXPECT_TRUE(waitFor([&] { return !sender->state().importantSelected(); }));
    }
}

TEST(SendFileTexts, TitlesSizesAndNames)
{
    const std::pair<const char *, const char *> titles[] = {
        {"a.m4a", "发送音频"}, {"B.JPEG", "发送图片"}, {"c.webp", "发送图片"}, {"d.mkv", "发送视频"},
        {"e.pdf", "发送文件"}, {"noext", "发送文件"}};
    for (const auto &[name, title] : titles) {
        EXPECT_EQ(sendFileTitle(QString::fromLatin1(name)), QString::fromUtf8(title)) << name;
    }
    const std::pair<qint64, const char *> sizes[] = {
        {0, "0 B"}, {1000, "1000 B"}, {1536, "1.50 KB"}, {2048, "2 KB"}, {1572864, "1.50 MB"}};
    for (const auto &[bytes, text] : sizes) {
        EXPECT_EQ(fileSizeText(bytes), QString::fromLatin1(text)) << bytes;
    }
    EXPECT_EQ(FilePreviewFileName::split(QStringLiteral("short.txt")), std::pair(QStringLiteral("short.txt"), QString()));
    EXPECT_EQ(FilePreviewFileName::split(QStringLiteral("a-very-long-report-final.pdf")),
              std::pair(QStringLiteral("a-very-long-report"), QStringLiteral("-final.pdf")));
    EXPECT_EQ(FilePreview::fitted(QSize(1600, 800)), QSize(400, 200));
    EXPECT_EQ(FilePreview::fitted(QSize(300, 200)), QSize(300, 200));
}

TEST(AreaSendBarBranches, WhichBarAChannelShows)
{
    Channel c1;
    c1.id = QStringLiteral("c1");
    c1.name = QStringLiteral("大厅");
    c1.disableText = {3};
    struct Case {
        const char *label;
        QString selected;
        int level;
        bool forbidden;
        AreaSendBarBranch branch;
    };
    const Case cases[] = {
        {"no channel", QString(), 1, false, AreaSendBarBranch::none},
        {"not in the list", QStringLiteral("gone"), 1, false, AreaSendBarBranch::none},
        {"silenced level, even when not text-forbidden", QStringLiteral("c1"), 3, false,
         AreaSendBarBranch::channelBlocked},
        {"silenced level and text-forbidden", QStringLiteral("c1"), 3, true, AreaSendBarBranch::channelBlocked},
        {"text-forbidden", QStringLiteral("c1"), 1, true, AreaSendBarBranch::forbidden},
        {"normal", QStringLiteral("c1"), 1, false, AreaSendBarBranch::normal},
    };
    for (const Case &c : cases) {
        AreaState state;
        state.channelList = {c1};
        state.selectedTextChannelId = c.selected;
        state.level = c.level;
        state.isTextForbidden = c.forbidden;
        EXPECT_EQ(areaSendBarBranch(state), c.branch) << c.label;
    }
    EXPECT_EQ(AreaSendBarWrapper::hintFor(SenderMode::text, QStringLiteral("大厅")), QStringLiteral("发送至频道 大厅"));
    EXPECT_EQ(AreaSendBarWrapper::hintFor(SenderMode::music, QStringLiteral("大厅")), QStringLiteral("请输入 歌名;;歌手"));
    EXPECT_EQ(AreaSendBarWrapper::hintFor(SenderMode::chat, QStringLiteral("大厅")), QStringLiteral("请输入问题"));
}

} // namespace
