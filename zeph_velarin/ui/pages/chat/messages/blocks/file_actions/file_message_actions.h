#pragma once

#include "data/models/message.h"
#include "logic/bloc/chatting/chatting_event.h"

#include <QString>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

class ChattingBloc;

/// Where the page's chat holder receives what the file actions ask of it (the holder itself in
/// the app; a recorder in tests). Empty: nothing is asked.
using ChattingSink = std::function<void(const ChattingEvent &)>;
/// The sink of a holder, silent once the holder is gone.
[[nodiscard]] ChattingSink chattingSinkOf(ChattingBloc *bloc);

/// Runs an action to its end without a waiter (a button's click).
void runDetached(QCoro::Task<> task);

/// The actions on the local file of a message attachment: the check that it is on disk,
/// "另存为", "打开文件夹", "复制", "添加到表情" and playing or opening it with the default handler.
class FileMessageActions {
public:
    /// Where copies are placed in the timeline and in the image viewer.
    enum class Place { timeline, viewer };

    /// The error toasts of a system without a program to open a file or a folder with.
    static inline const QString kNoPlayer = QStringLiteral("无法播放：系统中没有可打开此文件的程序");
    static inline const QString kNoFileManager = QStringLiteral("无法打开文件夹：系统中没有可用的文件管理器");

    /// The file an action uses and checks: for audio, video and file messages the save-as file
    /// when it exists, else the origin (else the save-as path); for the other kinds the
    /// attachment's path; "" for kinds without a file.
    [[nodiscard]] static QString localPath(const Message &message);
    /// The info toast of a missing file, by kind ("" for none).
    [[nodiscard]] static QString missingToast(MessageKind kind);
    /// The name the save dialog suggests: the sender's file name without any folder part for
    /// audio, video and file messages; a dated name with the file's extension otherwise.
    [[nodiscard]] static QString suggestedName(const Message &message);

    /// The file's path when it is on disk; when not: empty, the kind's toast and a re-check request.
    static QCoro::Task<QString> checkFilePath(ChattingSink sink, Message message);
    /// "另存为": the save dialog, then "已保存" when the copy succeeded.
    static QCoro::Task<> saveAttachment(ChattingSink sink, Message message);
    /// "另存为" as the menus run it: an image in the timeline also fetches its full picture.
    static QCoro::Task<> saveAs(ChattingSink sink, Message message, Place place = Place::timeline);
    /// "打开文件夹": the file's folder in the file manager; `kNoFileManager` when none opens it.
    static QCoro::Task<> openFolder(Message message, ChattingSink sink);
    /// "复制" by kind; "已复制" only when the clipboard holds the file, else "复制失败".
    static QCoro::Task<> copy(ChattingSink sink, Message message, Place place = Place::timeline);
    /// "添加到表情": the sticker record to the user's own stickers, through `adder` (the sticker
    /// holder's; unset adds nothing).
    static void addSticker(const Message &message, const std::function<void(const Sticker &)> &adder);
    /// Plays an audio or video file with the default handler after the check. Only content that
    /// is audio or video is handed over; anything else is shown in its folder with a toast.
    /// `kNoPlayer` when no program takes the file.
    static QCoro::Task<> play(ChattingSink sink, Message message);

    /// Whether the file's content (not its name) is audio or video.
    [[nodiscard]] static bool isPlayableContent(const QString &path);

private:
    static void showFolder(const QString &path);
};

} // namespace zeph
