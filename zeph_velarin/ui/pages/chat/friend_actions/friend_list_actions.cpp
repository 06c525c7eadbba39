#include "ui/pages/chat/friend_actions/friend_list_actions.h"

#include "logic/bloc/relationships/relationships_bloc.h"
#include "logic/bloc/sessions/sessions_bloc.h"
#include "logic/provider/main_blocs_provider.h"
#include "logic/provider/main_holder_slots.h"
#include "uikit/dialogs/confirm_widget.h"
#include "ui/pages/chat/friend_actions/emphasized_text.h"

namespace zeph {

FriendListActions::Holders FriendListActions::holdersOf(MainBlocsProvider *tree)
{
    Holders holders;
    if (tree == nullptr) {
        return holders;
    }
    if (auto *row = tree->holderAs<RelationshipsHolder>(MainHolderRow::relationships)) {
        holders.relationships = &row->bloc();
    }
    if (auto *row = tree->holderAs<SessionsHolder>(MainHolderRow::sessions)) {
        holders.sessions = &row->bloc();
    }
    return holders;
}

FriendListActions::FriendListActions(QWidget *host, Holders holders)
    : QObject(host)
    , m_host(host)
    , m_holders(std::move(holders))
{
}

FriendListActions::Confirmation FriendListActions::confirmationFor(Confirmed action, const User &user,
                                                                   const QString &addText)
{
    const QString name = QLatin1Char(' ') + user.name + QLatin1Char(' ');
    switch (action) {
    case Confirmed::block:
        return {QStringLiteral("加入黑名单"), QStringLiteral("确定要将"), name, QStringLiteral("加入黑名单？") + addText,
                QStringLiteral("确定"), false};
    case Confirmed::removeFriend:
        return {QStringLiteral("删除好友"), QStringLiteral("确定要将"), name, QStringLiteral("从您的好友列表中删除?"),
                QStringLiteral("删除好友"), true};
    case Confirmed::unblock:
        break;
    }
    return {QStringLiteral("移出黑名单"), QStringLiteral("确定要将"), name, QStringLiteral("移出黑名单吗？"),
            QStringLiteral("移出黑名单"), false};
}

void FriendListActions::addFriend(const User &user)
{
    if (auto *bloc = m_holders.relationships.data(); bloc && !bloc->isClosed()) {
        bloc->add(RelationshipsAddFriendSubmit{user.uid});
    }
}

QCoro::Task<> FriendListActions::addBlocked(User user, QString addText)
{
    return confirmThenSend(Confirmed::block, std::move(user), std::move(addText));
}

QCoro::Task<> FriendListActions::removeFriend(User user)
{
    return confirmThenSend(Confirmed::removeFriend, std::move(user), {});
}

QCoro::Task<> FriendListActions::removeBlocked(User user)
{
    return confirmThenSend(Confirmed::unblock, std::move(user), {});
}

QCoro::Task<> FriendListActions::confirmThenSend(Confirmed action, User user, QString addText)
{
    // The holder is taken when the action starts; the dialog may outlive this object.
    QPointer<RelationshipsBloc> bloc = m_holders.relationships;
    if (!bloc) {
        co_return;
    }
    const Confirmation question = confirmationFor(action, user, addText);
    auto asking = requestConfirm(question.title, new EmphasizedText(question.prefix, question.emphasized, question.suffix),
                                 question.okText, question.waring);
    const bool confirmed = co_await std::move(asking);
    if (!confirmed || !bloc || bloc->isClosed()) {
        co_return;
    }
    switch (action) {
    case Confirmed::block: bloc->add(RelationshipsBlockFriendSubmit{user.uid}); break;
    case Confirmed::removeFriend: bloc->add(RelationshipsRemoveFriendSubmit{user.uid}); break;
    case Confirmed::unblock: bloc->add(RelationshipsRemoveBlockSubmit{user.uid}); break;
    }
}

void FriendListActions::startChat(const User &user)
{
    if (auto *bloc = m_holders.sessions.data(); bloc && !bloc->isClosed()) {
        bloc->add(SessionsStartSubmit{user.uid});
    }
}

void FriendListActions::mute(const User &user, bool mute, const QString &sessionId)
{
    if (auto *bloc = m_holders.sessions.data(); bloc && !bloc->isClosed()) {
        bloc->add(SessionsMuteSubmit{user.uid, mute, sessionId});
    }
}

void FriendListActions::closeSession(const QString &uid, const QString &sessionId)
{
    if (auto *bloc = m_holders.sessions.data(); bloc && !bloc->isClosed()) {
        bloc->add(SessionsRemoveSubmit{uid, sessionId});
    }
}

QCoro::Task<bool> FriendListActions::requestConfirm(QString title, QWidget *content, QString okText, bool waring)
{
    QWidget *host = m_host.data();
    if (host == nullptr) {
        delete content;
        co_return false;
    }
    auto asking = ui::showCustomConfirmDialog(host, content, std::move(okText), std::move(title), waring);
    co_return co_await std::move(asking);
}

} // namespace zeph
