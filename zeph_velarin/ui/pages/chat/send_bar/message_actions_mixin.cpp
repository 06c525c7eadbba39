#include "ui/pages/chat/send_bar/message_actions_mixin.h"

#include "logic/bloc/user/user_bloc.h"
#include "logic/provider/main_blocs_provider.h"

#include "data/data/user_data_provider.h"
#include "data/models/mention_tools.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "logging/logger.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "logic/mixin/app_focus_cubit.h"
#include "service/account/auth_data_provider.h"
#include "service/file/file_service.h"
#include "service/file/string_file_type_extension.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "ui/pages/chat/send_bar/dialog/send_file_confirm.h"
#include "ui/pages/chat/send_bar/text_field/rich_editing_controller.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <stdexcept>

namespace zeph {

namespace {

const logging::Logger &logger()
{
    static const logging::Logger instance(QStringLiteral("mixin.send_message"));
    return instance;
}

/// For actions given no membership dialog (sheets, tests): the offer shows nothing.
class NoMembershipDialog final : public MembershipDialog {
public:
    QCoro::Task<> showVipDialog(QWidget *, MainBlocsProvider *) override { co_return; }
};

bool signedInUserIsVip(const SessionContext &session)
{
    const QString uid = session.identity().uid();
    if (uid.isEmpty()) {
        return false;
    }
    const auto user = session.users().getUserSync(UserId{uid, false, RobotType::unknown});
    return user && user->isVip();
}

/// In no voice channel: for actions without a sender holder.
class NoVoiceChannel final : public VoiceChannelSource {
public:
    QString channelId() const override { return {}; }
    QString areaId() const override { return {}; }
};

} // namespace

QString writePastedImageToPrivateTemp(const QByteArray &bytes)
{
    // One folder per process with a random name, readable by this user only (QTemporaryDir
    // creates it 0700), removed at exit: pasted pictures never sit under a guessable name in the
    // shared temporary folder.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/wendro-pasted-XXXXXX"));
    if (!folder.isValid()) {
        throw std::runtime_error("no private folder for pasted pictures");
    }
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    if (image.isNull()) {
        throw std::runtime_error(("pasted picture unreadable: " + reader.errorString()).toStdString());
    }
    QTemporaryFile file(folder.filePath(QStringLiteral("zeph_tempXXXXXX.webp")));
    file.setAutoRemove(false); // the folder goes at exit
    if (!file.open()) {
        throw std::runtime_error(("cannot create pasted picture: " + file.errorString()).toStdString());
    }
    QImageWriter writer(&file, "webp");
    writer.setQuality(100); // lossless: a screenshot's text stays sharp
    if (!writer.write(image)) {
        const QString path = file.fileName();
        file.close();
        QFile::remove(path);
        throw std::runtime_error(("cannot write pasted picture: " + writer.errorString()).toStdString());
    }
    file.close();
    return file.fileName();
}

MessageActionsMixin::MessageActionsMixin(MessageActionsContext context)
    : m_context(std::move(context))
{
    auto &c = m_context;
    std::optional<SessionContext> session;
    if (c.sender) {
        session = c.sender->session();
    }
    if (!c.isVip) {
        // The window's user holder knows the membership on the clock; the user cache stands in
        // where there is none.
        c.isVip = [tree = QPointer<MainBlocsProvider>(c.tree), session] {
            if (UserHolder *user = UserHolder::of(tree)) {
                return user->bloc().state().isVip();
            }
            return session && signedInUserIsVip(*session);
        };
    }
    if (!c.canMentionAll) {
        c.canMentionAll = [] { return false; };
    }
    if (!c.canSendImportant) {
        c.canSendImportant = [] { return false; };
    }
    if (!c.canSendOfficial) {
        c.canSendOfficial = [] { return false; }; // no area grants it today
    }
    if (!c.membership) {
        m_ownMembership = std::make_unique<NoMembershipDialog>();
        c.membership = m_ownMembership.get();
    }
    if (!c.voice) {
        m_ownVoice = session ? VoiceChannelSource::of(session->channels()) : std::make_unique<NoVoiceChannel>();
        c.voice = m_ownVoice.get();
    }
    if (!c.readClipboard) {
        c.readClipboard = [] { return ClipboardService::readFilesOrTextFromClipboard(); };
    }
    if (!c.writeClipboard) {
        c.writeClipboard = [](const QString &text) { ClipboardService::copy(text); };
    }
    if (!c.confirmFile) {
        // The preview takes a video's frame where the composer that sends it does.
        c.confirmFile = [sender = c.sender](QWidget *context, QString path, QString name) {
            return showSendFileConfirm(context, std::move(path), std::move(name), sender ? sender->frames() : nullptr);
        };
    }
    if (!c.oversizeDialog) {
        c.oversizeDialog = [](QWidget *context) { return showFileOversizeDialog(context); };
    }
    if (!c.pickFile) {
        c.pickFile = [](QWidget *context) -> QCoro::Task<std::optional<FileHandle>> {
            if (context) {
                // The mask closes itself after 300 ms; dropping its task leaves it running.
                auto masking = ui::showTimeoutMask(context);
                Q_UNUSED(masking);
            }
            auto opening = FileService::instance().openFile();
            std::optional<FileHandle> file = co_await std::move(opening);
            co_return file;
        };
    }
    if (!c.writePastedImage) {
        c.writePastedImage = writePastedImageToPrivateTemp;
    }
    if (!c.nameOf && session) {
        c.nameOf = session->users().names();
    }
}

void MessageActionsMixin::run(QCoro::Task<> task)
{
    // A dropped task keeps running and frees itself when done.
    Q_UNUSED(task);
}

bool MessageActionsMixin::vip() const
{
    return m_context.isVip && m_context.isVip();
}

void MessageActionsMixin::submitText(RichEditingController &controller)
{
    if (ComposedText::tooLong(controller.text())) {
        ToastService::info(kTooLongToast);
        return;
    }
    SenderBloc *sender = m_context.sender;
    if (!sender) {
        return;
    }
    if (sender->state().botActivated()) {
        sendCommand(controller);
    } else {
        sendTextMessage(controller);
    }
}

SendRights MessageActionsMixin::rights() const
{
    return SendRights{m_context.canMentionAll(), m_context.canSendImportant(), m_context.canSendOfficial()};
}

void MessageActionsMixin::sendTextMessage(RichEditingController &controller)
{
    SenderBloc *sender = m_context.sender;
    if (!sender) {
        return;
    }
    switch (sender->submitText(ComposedText{controller.text(), sender->state().specialStyleList}, rights())) {
    case SenderBloc::TextSubmission::tooLong:
        ToastService::info(kTooLongToast);
        return;
    case SenderBloc::TextSubmission::held:
        return; // the field keeps the text while the bar shakes
    case SenderBloc::TextSubmission::sent:
        break;
    }
    controller.clear();
    if (m_context.focus) {
        m_context.focus->requestSendBarTextFieldFocus(false);
    }
}

void MessageActionsMixin::sendCommand(RichEditingController &controller)
{
    SenderBloc *sender = m_context.sender;
    if (!sender) {
        return;
    }
    if (sender->state().commandState == CommandState::processing) {
        return; // one command at a time
    }
    SenderCommandSubmitted event;
    event.text = ComposedText::trimmedEnd(controller.text());
    event.voiceChannelId = m_context.voice->channelId();
    event.voiceAreaId = m_context.voice->areaId();
    event.target = sender->sendTarget();
    sender->add(std::move(event));
}

QCoro::Task<std::optional<FileHandle>> MessageActionsMixin::getFile()
{
    QPointer<QWidget> view = m_context.view;
    auto picking = m_context.pickFile(view.data());
    const std::optional<FileHandle> file = co_await std::move(picking);
    if (file) {
        const QString path = file->path;
        logger().fine(QStringLiteral("file %1 %2 %2 %3").arg(path, path, file->name()));
    } else {
        logger().fine(QStringLiteral("file null"));
    }
    co_return file;
}

QCoro::Task<> MessageActionsMixin::processFileToSend(QString path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || !info.isReadable()) {
        ToastService::error(kUnreadableToast);
        co_return;
    }
    const bool member = vip();
    const bool within = info.size() < fileLimit(member);
    if (within) {
        auto asking = requestSendFileMessage(path);
        co_await std::move(asking);
        co_return;
    }
    if (member) {
        ToastService::error(kVipTooLargeToast);
        co_return;
    }
    QPointer<QWidget> view = m_context.view;
    const bool hadView = !view.isNull();
    auto offering = m_context.oversizeDialog(view.data());
    const bool wantsMembership = co_await std::move(offering);
    if (!wantsMembership || (hadView && !view)) {
        co_return; // declined, or the bar went away meanwhile
    }
    auto buying = m_context.membership->showVipDialog(view.data(), m_context.tree);
    co_await std::move(buying);
    if (hadView && !view) {
        co_return;
    }
    // Membership bought: the file is checked again against the member limit.
    if (!vip()) {
        co_return;
    }
    if (QFileInfo(path).size() >= kVipFileLimit) {
        ToastService::error(kVipTooLargeToast);
        co_return;
    }
    auto asking = requestSendFileMessage(path);
    co_await std::move(asking);
}

QCoro::Task<> MessageActionsMixin::requestSendFileMessage(QString path)
{
    QPointer<QWidget> view = m_context.view;
    QPointer<SenderBloc> sender = m_context.sender;
    const QString name = QFileInfo(path).fileName();
    auto asking = m_context.confirmFile(view.data(), path, name);
    const bool confirmed = co_await std::move(asking);
    if (!confirmed || !sender) {
        co_return;
    }
    if (!QFileInfo(path).isReadable()) {
        ToastService::error(kUnreadableToast); // gone while the dialog was open
        co_return;
    }
    const SendTarget target = sender->sendTarget();
    if (StringFileTypeExtension::isImage(name)) {
        sender->add(SenderSendImageMessage{path, name, target});
    } else if (StringFileTypeExtension::isVideo(name)) {
        sender->add(SenderSendVideoMessage{path, name, target});
    } else if (StringFileTypeExtension::isAudio(name)) {
        sender->add(SenderSendAudioMessage{path, name, target});
    } else {
        sender->add(SenderSendFileMessage{path, name, target});
    }
}

QCoro::Task<> MessageActionsMixin::processPasteBoard(QPointer<RichEditingController> controller)
{
    PasteboardData data;
    try {
        data = m_context.readClipboard();
    } catch (const std::exception &error) {
        ErrorService::error(error, QStringLiteral("hint processPasteBoard"));
        co_return;
    }
    if (!data.files.isEmpty()) {
        auto sending = processFileToSend(data.files.first()); // only the first of several
        co_await std::move(sending);
        co_return;
    }
    if (data.image && !data.image->isEmpty()) {
        QString path;
        try {
            path = m_context.writePastedImage(*data.image);
        } catch (const std::exception &error) {
            ErrorService::error(error, QStringLiteral("hint processPasteBoard image"));
            co_return;
        }
        auto sending = processFileToSend(path);
        co_await std::move(sending);
        co_return;
    }
    if (data.text && !data.text->isEmpty() && controller) {
        addTextInside(*data.text, *controller);
    }
}

void MessageActionsMixin::addTextInside(const QString &text, RichEditingController &controller)
{
    controller.replaceSelection(text);
}

void MessageActionsMixin::addNewLine(RichEditingController &controller)
{
    // Always at the end, wherever the caret is.
    controller.setText(controller.text() + QLatin1Char('\n'));
}

bool MessageActionsMixin::determineMenuAction(MenuItem item, RichEditingController &controller)
{
    switch (item) {
    case MenuItem::paste:
        run(processPasteBoard(&controller));
        return true;
    case MenuItem::copy:
        copySelection(controller);
        return true;
    case MenuItem::cut:
        cutSelection(controller);
        return true;
    case MenuItem::selectAll:
    case MenuItem::other:
        break;
    }
    return false;
}

QString MessageActionsMixin::readableSelection(const RichEditingController &controller) const
{
    const TextSelection selection = controller.selection();
    if (!selection.isValid() || selection.isCollapsed()) {
        return {};
    }
    const QString selected = controller.text().mid(selection.start(), selection.end() - selection.start());
    return MentionTools::translateMention(selected, m_context.nameOf);
}

void MessageActionsMixin::cutSelection(RichEditingController &controller)
{
    const TextSelection selection = controller.selection();
    if (!selection.isValid() || selection.isCollapsed()) {
        return;
    }
    const QString readable = readableSelection(controller);
    QString text = controller.text();
    text.remove(selection.start(), selection.end() - selection.start());
    controller.setValue({text, TextSelection::collapsed(selection.start()), {}});
    m_context.writeClipboard(readable);
}

void MessageActionsMixin::copySelection(RichEditingController &controller)
{
    const QString readable = readableSelection(controller);
    if (!readable.isEmpty()) {
        m_context.writeClipboard(readable);
    }
}

} // namespace zeph
