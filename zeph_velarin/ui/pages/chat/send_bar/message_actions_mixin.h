#pragma once

#include "etc/helpers/clipboard_service.h"
#include "logic/bloc/sender/composed_text.h"
#include "service/file/file_handle.h"
#include "ui/pages/chat/send_bar/voice_channel_source.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace zeph {

class AppFocusCubit;
class MainBlocsProvider;
class RichEditingController;
class SenderBloc;

/// The membership offer (the membership dialog once the application installed it).
class MembershipDialog {
public:
    virtual ~MembershipDialog() = default;
    /// Shows the offer over the window of `context`; completes when it closes. `tree`: the main
    /// window's holders the asking view sits under (its user holder; null outside one).
    virtual QCoro::Task<> showVipDialog(QWidget *context, MainBlocsProvider *tree) = 0;
};

/// What the send actions reach outside the field. Each has a default (the service of the sender
/// holder's session, or none without a sender); tests replace the ones they watch.
struct MessageActionsContext {
    /// The view the actions belong to; dialogs open over its window, and an action that needs
    /// it does nothing once it is gone.
    QPointer<QWidget> view;
    QPointer<SenderBloc> sender;
    QPointer<AppFocusCubit> focus;
    /// The main window's holders the actions' view sits under (null where there is none).
    MainBlocsProvider *tree = nullptr;
    /// Whether the signed-in user is a member (larger files); unset asks the tree's user holder.
    std::function<bool()> isVip;
    /// The rights handed to the sender holder with each text: mention-all, important and
    /// official tags.
    std::function<bool()> canMentionAll;
    std::function<bool()> canSendImportant;
    std::function<bool()> canSendOfficial;
    /// The large-file offer's dialog; none: the offer shows nothing.
    MembershipDialog *membership = nullptr;
    /// Defaults to one the actions own, on the session's channels.
    VoiceChannelSource *voice = nullptr;
    std::function<PasteboardData()> readClipboard;
    std::function<void(const QString &)> writeClipboard;
    /// The confirmation; true when the user confirmed.
    std::function<QCoro::Task<bool>(QWidget *context, QString path, QString name)> confirmFile;
    std::function<QCoro::Task<bool>(QWidget *context)> oversizeDialog;
    /// Picks one file; none when cancelled.
    std::function<QCoro::Task<std::optional<FileHandle>>(QWidget *context)> pickFile;
    /// Writes pasted image bytes to a private temporary ".webp" file; throws on failure.
    std::function<QString(const QByteArray &bytes)> writePastedImage;
    /// The display name of a user, for mentions copied as text.
    std::function<std::optional<QString>(const QString &uid)> nameOf;
};

/// The user actions every part of the send bar shares (send button, keys, field menu, file
/// item, rich editor): submit, files with their size check and confirmation, paste, cut and
/// copy with readable mentions, the new-line key. It keeps no state of its own: it hands texts
/// and files to the chat page's sender holder, which decides what goes out, and shows its answer.
class MessageActionsMixin {
public:
    static constexpr qint64 kFileLimit = 11'534'336;
    static constexpr qint64 kVipFileLimit = 115'343'360;
    static inline const QString kTooLongToast = QStringLiteral("最多发送2000个字符");
    static inline const QString kVipTooLargeToast = QStringLiteral("上传失败，最大支持100M的文件");
    static inline const QString kUnreadableToast = QStringLiteral("文件不存在或无法读取");

    explicit MessageActionsMixin(MessageActionsContext context = {});

    [[nodiscard]] const MessageActionsContext &context() const { return m_context; }
    void setView(QWidget *view) { m_context.view = view; }

    void submitText(RichEditingController &controller);
    void sendTextMessage(RichEditingController &controller);
    void sendCommand(RichEditingController &controller);
    QCoro::Task<std::optional<FileHandle>> getFile();
    /// Size check (and membership offer), confirmation, then the send by kind. A file that is
    /// gone or unreadable gives an error toast and sends nothing.
    QCoro::Task<> processFileToSend(QString path);
    QCoro::Task<> processPasteBoard(QPointer<RichEditingController> controller);
    static void addTextInside(const QString &text, RichEditingController &controller);
    static void addNewLine(RichEditingController &controller);
    /// The field menu's entries: paste, copy and cut run the composer's own actions; false for
    /// any other entry, which keeps its standard action.
    enum class MenuItem { cut, copy, paste, selectAll, other };
    bool determineMenuAction(MenuItem item, RichEditingController &controller);
    void cutSelection(RichEditingController &controller);
    void copySelection(RichEditingController &controller);

    /// The limit for a member or not.
    [[nodiscard]] static qint64 fileLimit(bool vip) { return vip ? kVipFileLimit : kFileLimit; }
    /// The selection with mention markers as readable names.
    [[nodiscard]] QString readableSelection(const RichEditingController &controller) const;

    /// Starts one of the actions' tasks and lets it finish on its own.
    static void run(QCoro::Task<> task);

private:
    QCoro::Task<> requestSendFileMessage(QString path);
    [[nodiscard]] bool vip() const;
    [[nodiscard]] SendRights rights() const;

    MessageActionsContext m_context;
    /// The voice source made for the context when none was given.
    std::unique_ptr<VoiceChannelSource> m_ownVoice;
    /// The dialog that shows nothing, made when none was given.
    std::unique_ptr<MembershipDialog> m_ownMembership;
};

/// The default pasted-image writer: WebP into a folder only this user may read, removed at exit.
[[nodiscard]] QString writePastedImageToPrivateTemp(const QByteArray &bytes);

} // namespace zeph
