#pragma once

#include "ui/widgets/user/user_source.h"

#include <QObject>

#include <functional>

namespace zeph {

/// Follows one person: calls `onUser` with the cached user at once (null when unknown, which
/// starts a fetch) and again whenever the cache announces a newer record of the followed id.
/// Late records of an id no longer followed never arrive.
class UserDataStreamBuilder final : public QObject, private UserSource::Listener {
    Q_OBJECT
public:
    using Builder = std::function<void(const UserPtr &user)>;

    UserDataStreamBuilder(UserId id, Builder onUser, QObject *parent, UserSource &source);
    ~UserDataStreamBuilder() override;

    /// Follows another id; until its user is known the last user stays current.
    void setUserId(const UserId &id);
    [[nodiscard]] const UserId &userId() const { return m_id; }
    [[nodiscard]] const UserPtr &user() const { return m_user; }

private:
    void userPublished(const UserPtr &user) override;
    UserSource &m_source;
    UserId m_id;
    Builder m_onUser;
    UserPtr m_user;
};

} // namespace zeph
