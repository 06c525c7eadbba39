#pragma once

#include "data/models/user.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace zeph {

class MainBlocsProvider;
class RelationshipsBloc;
class SessionsBloc;

/// The friend and direct-chat actions of every view that shows another user: each sends one
/// event to the relationships or the sessions holder; removing a friend, blocking and
/// unblocking ask first. The host decides which entries it shows; this decides what they do
/// and what the confirmation says. Owned by its host view (made with the host as parent);
/// without a holder an action does nothing.
class FriendListActions final : public QObject {
    Q_OBJECT
public:
    /// The holders the actions go to; either may be missing.
    struct Holders {
        QPointer<RelationshipsBloc> relationships;
        QPointer<SessionsBloc> sessions;
    };
    /// The holders of the main window's tree (its relationships and sessions rows).
    [[nodiscard]] static Holders holdersOf(MainBlocsProvider *tree);

    /// The text the friend-request rows add after the block question.
    static inline const QString kRequestBlockNote = QStringLiteral("加入黑名单的同时会自动拒绝好友请求");

    FriendListActions(QWidget *host, Holders holders);

    /// Asks `uid` at once, without a dialog; the holder refuses oneself and an empty uid.
    void addFriend(const User &user);
    /// Confirms, then blocks; `addText` follows the question (the request rows' note).
    QCoro::Task<> addBlocked(User user, QString addText = {});
    QCoro::Task<> removeFriend(User user);
    QCoro::Task<> removeBlocked(User user);
    /// Opens (or creates) the direct chat with the user.
    void startChat(const User &user);
    void mute(const User &user, bool mute, const QString &sessionId);
    void closeSession(const QString &uid, const QString &sessionId);
    /// Shows the confirm dialog over the host; true only when the user pressed the OK button.
    QCoro::Task<bool> requestConfirm(QString title, QWidget *content, QString okText = QStringLiteral("确定"),
                                     bool waring = false);

    /// The question of a confirmed action: title, the three runs of its text, OK text, warning.
    struct Confirmation {
        QString title;
        QString prefix;
        QString emphasized;
        QString suffix;
        QString okText;
        bool waring = false;
    };
    enum class Confirmed { block, removeFriend, unblock };
    [[nodiscard]] static Confirmation confirmationFor(Confirmed action, const User &user, const QString &addText = {});

private:
    QCoro::Task<> confirmThenSend(Confirmed action, User user, QString addText);

    QPointer<QWidget> m_host;
    Holders m_holders;
};

/// The name the chat pages know these actions by.
using FriendListActionsMixin = FriendListActions;

} // namespace zeph
