#include "ui/pages/chat/messages/blocks/file_actions/file_message_actions.h"

#include "etc/error/error_service.h"
#include "etc/helpers/clipboard_service.h"
#include "etc/toast/toast_service.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "service/file/file_service.h"
#include "service/path/path_service.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPointer>

namespace zeph {
namespace {

void send(const ChattingSink &sink, const ChattingEvent &event)
{
    if (sink) {
        sink(event);
    }
}

bool fileBacked(MessageKind kind)
{
    return kind == MessageKind::audio || kind == MessageKind::video || kind == MessageKind::file;
}

const MessageAttachmentFile *fileAttachment(const Message &message)
{
    if (const auto *audio = message.as<AudioMessage>()) {
        return &audio->attachment;
    }
    if (const auto *video = message.as<VideoMessage>()) {
        return &video->attachment;
    }
    if (const auto *file = message.as<FileMessage>()) {
        return &file->attachment;
    }
    return nullptr;
}

QString senderFileName(const Message &message)
{
    if (const auto *audio = message.as<AudioMessage>()) {
        return audio->name;
    }
    if (const auto *video = message.as<VideoMessage>()) {
        return video->name;
    }
    if (const auto *file = message.as<FileMessage>()) {
        return file->name;
    }
    return {};
}

void startFullImageDownload(const ChattingSink &sink, const Message &message)
{
    if (message.kind() == MessageKind::image) {
        send(sink, ChattingStartDownload{message, PathService().sandboxDirPath()});
    }
}

} // namespace

void runDetached(QCoro::Task<> task)
{
    QCoro::connect(std::move(task), QCoreApplication::instance(), [] {});
}

ChattingSink chattingSinkOf(ChattingBloc *bloc)
{
    QPointer<ChattingBloc> target(bloc);
    return [target](const ChattingEvent &event) {
        if (target && !target->isClosed()) {
            std::visit([&](const auto &e) { target->add(e); }, event);
        }
    };
}

QString FileMessageActions::localPath(const Message &message)
{
    if (const auto *file = fileAttachment(message)) {
        if (!file->saveAsPath.isEmpty() && QFileInfo(file->saveAsPath).isFile()) {
            return file->saveAsPath;
        }
    }
    return GetAttachmentPath::getAttachmentPath(message).value_or(QString());
}

QString FileMessageActions::missingToast(MessageKind kind)
{
    switch (kind) {
    case MessageKind::audio:
        return QStringLiteral("请先下载音频");
    case MessageKind::video:
        return QStringLiteral("请先下载视频");
    case MessageKind::file:
        return QStringLiteral("请先下载文件");
    default:
        return {};
    }
}

QString FileMessageActions::suggestedName(const Message &message)
{
    if (fileBacked(message.kind())) {
        QString name = senderFileName(message);
        // The sender names the file: no folder part of theirs reaches the dialog.
        name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
        if (!name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")) {
            return name;
        }
    }
    return FileService::instance().getStartZEPHRandomFileName(localPath(message));
}

QCoro::Task<QString> FileMessageActions::checkFilePath(ChattingSink sink, Message message)
{
    const QString path = localPath(message);
    bool exists = false;
    if (!path.isEmpty()) {
        auto checking = FileService::instance().isFilePathExist(path);
        exists = co_await std::move(checking);
    }
    if (!exists) {
        const QString toast = missingToast(message.kind());
        if (!toast.isEmpty()) {
            ToastService::info(toast);
        }
        send(sink, ChattingRequestUpdateAttachmentEvent{message});
    }
    co_return exists ? path : QString();
}

QCoro::Task<> FileMessageActions::saveAttachment(ChattingSink sink, Message message)
{
    auto checking = checkFilePath(sink, message);
    const QString path = co_await std::move(checking);
    if (path.isEmpty()) {
        co_return;
    }
    auto saving = FileService::instance().saveAs(suggestedName(message), path);
    if (co_await std::move(saving)) {
        ToastService::success(QStringLiteral("已保存"));
    }
}

QCoro::Task<> FileMessageActions::saveAs(ChattingSink sink, Message message, Place place)
{
    auto saving = saveAttachment(sink, message);
    if (place == Place::timeline) {
        // Asked for at once, without waiting for the dialog.
        startFullImageDownload(sink, message);
    }
    co_await std::move(saving);
}

QCoro::Task<> FileMessageActions::openFolder(Message message, ChattingSink sink)
{
    auto checking = checkFilePath(sink, message);
    if (const QString path = co_await std::move(checking); !path.isEmpty()) {
        showFolder(path);
    }
}

void FileMessageActions::showFolder(const QString &path)
{
    if (!FileService::instance().launchFolder(path)) {
        ToastService::error(kNoFileManager);
    }
}

QCoro::Task<> FileMessageActions::copy(ChattingSink sink, Message message, Place place)
{
    const MessageKind kind = message.kind();
    if (kind == MessageKind::sticker) {
        const QString path = localPath(message);
        const bool ok = !path.isEmpty() && QFileInfo(path).isFile() && ClipboardService::copyFiles({path});
        ok ? ToastService::success(QStringLiteral("已复制")) : ToastService::error(QStringLiteral("复制失败"));
        co_return;
    }
    if (kind == MessageKind::image && place == Place::timeline) {
        startFullImageDownload(sink, message);
    }
    auto checking = checkFilePath(sink, message);
    const QString path = co_await std::move(checking);
    if (path.isEmpty()) {
        if (!fileBacked(kind)) {
            ToastService::error(QStringLiteral("复制失败")); // no kind toast said why
        }
        co_return;
    }
    bool ok = false;
    try {
        ok = ClipboardService::copyFiles({path});
    } catch (const std::exception &error) {
        ErrorService::error(error, QStringLiteral("FileMessageActions.copy"));
    }
    ok ? ToastService::success(QStringLiteral("已复制")) : ToastService::error(QStringLiteral("复制失败"));
}

void FileMessageActions::addSticker(const Message &message, const std::function<void(const Sticker &)> &adder)
{
    const auto *sticker = message.as<StickerMessage>();
    if (sticker && adder) {
        adder(sticker->attachment.sticker);
    }
}

bool FileMessageActions::isPlayableContent(const QString &path)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchContent);
    const QString name = type.name();
    return name.startsWith(QLatin1String("audio/")) || name.startsWith(QLatin1String("video/"));
}

QCoro::Task<> FileMessageActions::play(ChattingSink sink, Message message)
{
    auto checking = checkFilePath(sink, message);
    const QString path = co_await std::move(checking);
    if (path.isEmpty()) {
        co_return;
    }
    if (!isPlayableContent(path)) {
        // A name can lie about its content: never hand such a file to whatever opens it.
        ToastService::info(QStringLiteral("文件内容不是音视频，已打开所在文件夹"));
        showFolder(path);
        co_return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        ToastService::error(kNoPlayer);
    }
}

} // namespace zeph
