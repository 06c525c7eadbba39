#include "etc/toast/toast_presenter.h"
#include "etc/toast/toast_service.h"
#include "service/file/file_service.h"
#include "support/async_test.h"
#include "ui/pages/chat/messages/blocks/file_actions/file_message_actions.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace zeph;
using test_support::runTask;

/// Catches what would be handed to the desktop's default handlers.
class UrlCatcher final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened.append(url); }
};

namespace {

class RecordingPresenter final : public ToastPresenter {
public:
    void present(const ToastRequest &request) override { shown.append(request.message); }
    QStringList shown;
};

/// A save dialog that answers what the test says and records where it started.
class FakeDialogs final : public FileDialogs {
public:
    std::optional<QString> answer;
    QStringList startPaths;
    QCoro::Task<std::optional<QString>> openFile(QString, QStringList) override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> saveFile(QString, QString startPath) override
    {
        startPaths.append(startPath);
        const std::optional<QString> chosen = answer;
        co_return chosen;
    }
};

class FileMessageActionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ToastService::setAppStarted(true);
        ToastService::setPresenter(&m_toasts);
        auto dialogs = std::make_unique<FakeDialogs>();
        m_dialogs = dialogs.get();
        FileService::instance().setDialogsForTest(std::move(dialogs));
        FileService::instance().setDownloadFolderProvider([this] { return m_dir.filePath(QStringLiteral("downloads")); });
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_urls, "open");
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        m_sink = [this](const ChattingEvent &e) { m_events.append(e); };
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        FileService::instance().setDialogsForTest(std::make_unique<QtFileDialogs>());
        ToastService::setPresenter(nullptr);
    }

    QString write(const QString &name, const QByteArray &content, QFile::Permissions extra = {})
    {
        const QString path = m_dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        if (extra) {
            f.setPermissions(f.permissions() | extra);
        }
        return path;
    }
    template <class E>
    int count() const
    {
        return int(std::count_if(m_events.begin(), m_events.end(), [](const ChattingEvent &e) { return std::holds_alternative<E>(e); }));
    }
    static QList<QUrl> clipboardUrls()
    {
        const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
        return mime ? mime->urls() : QList<QUrl>{};
    }

    QTemporaryDir m_dir;
    RecordingPresenter m_toasts;
    FakeDialogs *m_dialogs = nullptr;
    UrlCatcher m_urls;
    QList<ChattingEvent> m_events;
    ChattingSink m_sink;
};

Message audio(QString origin, QString saveAs = {})
{
    AudioMessage m;
    m.id = QStringLiteral("a1");
    m.state = MessageStatus::success;
    m.name = QStringLiteral("voice.mp3");
    m.attachment.fileKey = QStringLiteral("k");
    m.attachment.originPath = std::move(origin);
    m.attachment.saveAsPath = std::move(saveAs);
    m.attachment.fileSize = 10;
    return Message(m);
}

Message fileMessage(QString origin, QString saveAs, QString name)
{
    FileMessage m;
    m.id = QStringLiteral("f1");
    m.state = MessageStatus::success;
    m.name = std::move(name);
    m.attachment.fileKey = QStringLiteral("k");
    m.attachment.originPath = std::move(origin);
    m.attachment.saveAsPath = std::move(saveAs);
    return Message(m);
}

// The first bytes of a RIFF WAVE file: the content database knows it as audio.
QByteArray wavBytes()
{
    QByteArray b("RIFF");
    b.append(char(36)).append(3, '\0');
    b.append("WAVEfmt ");
    b.append(char(16)).append(3, '\0');
    b.append(char(1)).append('\0').append(char(1)).append('\0');
    b.append("\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00", 12);
    b.append("data");
    b.append(4, '\0');
    return b;
}

} // namespace

TEST_F(FileMessageActionsTest, AMissingFileStopsEveryActionWithTheKindsToastAndARecheck)
{
    const Message gone = audio(m_dir.filePath(QStringLiteral("deleted.mp3")));
    runTask(FileMessageActions::copy(m_sink, gone));
    runTask(FileMessageActions::saveAs(m_sink, gone));
    runTask(FileMessageActions::openFolder(gone, m_sink));
    runTask(FileMessageActions::play(m_sink, gone));
    EXPECT_EQ(m_toasts.shown, QStringList(4, QStringLiteral("请先下载音频")));
    EXPECT_EQ(count<ChattingRequestUpdateAttachmentEvent>(), 4);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    EXPECT_TRUE(m_dialogs->startPaths.isEmpty());
    EXPECT_TRUE(m_urls.opened.isEmpty());
    // The toasts per kind.
    EXPECT_EQ(FileMessageActions::missingToast(MessageKind::video), QStringLiteral("请先下载视频"));
    EXPECT_EQ(FileMessageActions::missingToast(MessageKind::file), QStringLiteral("请先下载文件"));
    EXPECT_TRUE(FileMessageActions::missingToast(MessageKind::image).isEmpty());
}

TEST_F(FileMessageActionsTest, SaveAsWritesTheBaseNamedCopyAndCancelSaysNothing)
{
    const QString source = write(QStringLiteral("store/report.txt"), "report body", QFile::ExeOwner);
    // The sender's name carries folders of theirs: only the base name is suggested.
    const Message message = fileMessage(source, {}, QStringLiteral("..\\..\\evil/报告.txt"));
    EXPECT_EQ(FileMessageActions::suggestedName(message), QStringLiteral("报告.txt"));
    const QString target = m_dir.filePath(QStringLiteral("chosen/报告.txt"));
    QDir().mkpath(QFileInfo(target).absolutePath());
    m_dialogs->answer = target;
    runTask(FileMessageActions::saveAs(m_sink, message));
    ASSERT_EQ(m_dialogs->startPaths.size(), 1);
    EXPECT_TRUE(m_dialogs->startPaths.first().endsWith(QStringLiteral("报告.txt")));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), QByteArray("report body"));
    EXPECT_FALSE(saved.permissions() & (QFile::ExeOwner | QFile::ExeUser)); // a copy never becomes runnable
    EXPECT_EQ(m_toasts.shown, QStringList{QStringLiteral("已保存")});
    EXPECT_EQ(count<ChattingStartDownload>(), 0); // only images fetch their full picture

    m_dialogs->answer.reset();
    runTask(FileMessageActions::saveAs(m_sink, message));
    EXPECT_EQ(m_toasts.shown, QStringList{QStringLiteral("已保存")});
}

TEST_F(FileMessageActionsTest, OpenFolderHandsTheParentFolderToTheOpener)
{
    const QString source = write(QStringLiteral("store/notes.txt"), "notes");
    runTask(FileMessageActions::openFolder(fileMessage(source, {}, QStringLiteral("notes.txt")), m_sink));
    ASSERT_EQ(m_urls.opened.size(), 1);
    EXPECT_EQ(m_urls.opened.first(), QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("store"))));
}

TEST_F(FileMessageActionsTest, CopyPutsTheCheckedFileOnTheClipboard)
{
    // Both paths: the save-as file is checked and copied.
    const QString origin = write(QStringLiteral("store/a.txt"), "a");
    const QString saveAs = write(QStringLiteral("saved/a.txt"), "a");
    runTask(FileMessageActions::copy(m_sink, fileMessage(origin, saveAs, QStringLiteral("a.txt"))));
    EXPECT_EQ(clipboardUrls(), QList<QUrl>{QUrl::fromLocalFile(saveAs)});
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("x-special/gnome-copied-files")));
    EXPECT_EQ(m_toasts.shown.last(), QStringLiteral("已复制"));

    // An image with only its thumbnail: the full picture is asked for, the thumbnail copied.
    const QString thumb = write(QStringLiteral("store/thumb.webp"), "x");
    ImageMessage image;
    image.id = QStringLiteral("i1");
    image.state = MessageStatus::success;
    image.attachment.fileKey = QStringLiteral("k");
    image.attachment.thumbnailFilePath = thumb;
    runTask(FileMessageActions::copy(m_sink, Message(image)));
    EXPECT_EQ(count<ChattingStartDownload>(), 1);
    EXPECT_EQ(clipboardUrls(), QList<QUrl>{QUrl::fromLocalFile(thumb)});
    EXPECT_TRUE(FileMessageActions::suggestedName(Message(image)).endsWith(QStringLiteral(".webp")));
    EXPECT_TRUE(FileMessageActions::suggestedName(Message(image)).startsWith(QStringLiteral("Wendro_")));

    // A sticker whose file is gone: "复制失败", never "已复制".
    StickerMessage sticker;
    sticker.id = QStringLiteral("s1");
    sticker.state = MessageStatus::success;
    sticker.attachment.path = m_dir.filePath(QStringLiteral("gone.png"));
    runTask(FileMessageActions::copy(m_sink, Message(sticker)));
    EXPECT_EQ(m_toasts.shown.last(), QStringLiteral("复制失败"));
    EXPECT_EQ(clipboardUrls(), QList<QUrl>{QUrl::fromLocalFile(thumb)});
}

TEST_F(FileMessageActionsTest, OnlyRealAudioOrVideoReachesTheDefaultHandler)
{
    // A ".mp3" holding a shell script is shown in its folder, never opened.
    const QString script = write(QStringLiteral("store/song.mp3"), "#!/bin/sh\nrm -rf \"$HOME\"\n", QFile::ExeOwner);
    EXPECT_FALSE(FileMessageActions::isPlayableContent(script));
    runTask(FileMessageActions::play(m_sink, audio(script)));
    ASSERT_EQ(m_urls.opened.size(), 1);
    EXPECT_EQ(m_urls.opened.first(), QUrl::fromLocalFile(m_dir.filePath(QStringLiteral("store"))));
    EXPECT_EQ(m_toasts.shown.size(), 1);

    // Real audio content is handed over as a file URL.
    const QString wav = write(QStringLiteral("store/voice.wav"), wavBytes());
    ASSERT_TRUE(FileMessageActions::isPlayableContent(wav));
    runTask(FileMessageActions::play(m_sink, audio(wav)));
    ASSERT_EQ(m_urls.opened.size(), 2);
    EXPECT_EQ(m_urls.opened.last(), QUrl::fromLocalFile(wav));
}

TEST_F(FileMessageActionsTest, WithoutAProgramToOpenItEveryOpeningActionSaysWhy)
{
    // A system with no launcher at all: no handler, nothing on the search path, no desktop.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QTemporaryDir emptyPath;
    ASSERT_TRUE(emptyPath.isValid());
    struct Saved {
        const char *name;
        QByteArray value;
        bool set;
    };
    QList<Saved> saved;
    for (const char *name : {"PATH", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"}) {
        saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qunsetenv(name);
    }
    qputenv("PATH", QFile::encodeName(emptyPath.path()));

    const QString wav = write(QStringLiteral("store/voice.wav"), wavBytes());
    const QString script = write(QStringLiteral("store/song.mp3"), "#!/bin/sh\n");
    struct Case {
        const char *what;
        std::function<QCoro::Task<>()> run;
        QString toast;
    };
    const QList<Case> cases = {
        {"play", [&] { return FileMessageActions::play(m_sink, audio(wav)); }, FileMessageActions::kNoPlayer},
        {"open folder", [&] { return FileMessageActions::openFolder(fileMessage(wav, {}, QStringLiteral("voice.wav")), m_sink); },
         FileMessageActions::kNoFileManager},
        {"play a non-media file", [&] { return FileMessageActions::play(m_sink, audio(script)); },
         FileMessageActions::kNoFileManager},
    };
    for (const Case &c : cases) {
        m_toasts.shown.clear();
        runTask(c.run());
        EXPECT_TRUE(m_toasts.shown.contains(c.toast)) << c.what << ": " << m_toasts.shown.join(',').toStdString();
    }
    for (const Saved &each : saved) {
        each.set ? qputenv(each.name, each.value) : qunsetenv(each.name);
    }
}

TEST_F(FileMessageActionsTest, AddStickerGoesToTheGivenAdder)
{
    QStringList added;
    const auto adder = [&](const Sticker &s) { added.append(s.id); };
    StickerMessage sticker;
    sticker.attachment.sticker.id = QStringLiteral("st-9");
    FileMessageActions::addSticker(Message(sticker), adder);
    FileMessageActions::addSticker(audio({}), adder); // not a sticker: nothing
    FileMessageActions::addSticker(Message(sticker), {}); // no adder: nothing, no crash
    EXPECT_EQ(added, QStringList{QStringLiteral("st-9")});
}

#include "file_message_actions_test.moc"
