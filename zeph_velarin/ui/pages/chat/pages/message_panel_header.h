#pragma once

#include "data/models/user.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <optional>

namespace zeph {

class CardDataSource;
class SessionsBloc;
class UserCardPresenter;
class UserDataStreamBuilder;
class UserSource;
struct ViewSources;

/// The open direct chat's header line: the peer's presence dot (green online, else grey) and
/// the peer's name, which opens the user card where the click ends. Empty while no chat is
/// open or the peer is not cached yet; it follows the open chat's peer.
class MessagePanelHeader final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 48;

    MessagePanelHeader(SessionsBloc &sessions, QWidget *parent, const ViewSources &views);
    ~MessagePanelHeader() override;

    /// The user shown; null while the line is empty.
    [[nodiscard]] const std::shared_ptr<const User> &shownUser() const { return m_user; }
    [[nodiscard]] bool dotIsOnline() const { return m_user && m_user->online.value_or(false); }
    [[nodiscard]] QWidget *nameView() const { return m_name; }
    [[nodiscard]] UserCardPresenter *cards() const { return m_cards; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();
    void show(const std::shared_ptr<const User> &user);

    QPointer<SessionsBloc> m_sessions;
    UserSource &m_users;
    std::optional<QString> m_uid;
    UserDataStreamBuilder *m_binder = nullptr;
    std::shared_ptr<const User> m_user;
    QWidget *m_name = nullptr;
    UserCardPresenter *m_cards;
};

} // namespace zeph
