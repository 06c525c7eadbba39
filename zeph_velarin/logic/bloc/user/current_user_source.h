#pragma once

#include "data/models/user.h"

#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

namespace zeph {

class SettingsProvider;

/// The signed-in user as the pages that act on the account read it: phone, name, avatar, role,
/// account type and membership. The least form: it reads the own detail and the membership end
/// of the settings provider, and says `changed` when a refresh brings something new. The holder
/// of the current user takes its place later; its readers stay the same.
class CurrentUserSource final : public QObject {
    Q_OBJECT
public:
    /// `settings`: where the own detail and the membership end come from.
    explicit CurrentUserSource(SettingsProvider &settings, QObject *parent = nullptr);

    [[nodiscard]] QString uid() const { return m_user.uid; }
    [[nodiscard]] QString phone() const { return m_user.phone; }
    [[nodiscard]] QString name() const { return m_user.name; }
    [[nodiscard]] QString avatar() const { return m_user.avatar; }
    [[nodiscard]] UserRoles role() const { return m_user.role; }
    [[nodiscard]] UserTypes type() const { return m_user.type; }
    /// The membership end as the service sends it; 0 without one.
    [[nodiscard]] qint64 vipEndTime() const { return m_vipEndTime; }
    /// A member by role, or a service account.
    [[nodiscard]] bool isVip() const { return m_user.isVip(); }
    /// Whether picture previews may move: members and service accounts.
    [[nodiscard]] bool animatedPreview() const { return isVip(); }

    /// Takes what the provider holds now, announcing a difference.
    void reload();
    /// Asks the service for the own detail, then `reload`s.
    QCoro::Task<> refresh();

Q_SIGNALS:
    void changed();

private:
    SettingsProvider &m_settings;
    UserDetail m_user;
    qint64 m_vipEndTime = 0;
};

} // namespace zeph
