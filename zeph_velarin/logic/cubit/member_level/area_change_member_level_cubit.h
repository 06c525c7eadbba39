#pragma once

#include "bloc/cubit.h"
#include "data/models/identity_type.h"
#include "logic/provider/area_change_member_level_holder.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

class MainHolderSlots;
class AuthDataProvider;
class SessionContext;

/// Which member the open member menu is about, and the identity that member holds.
struct AreaChangeMemberLevelState {
    IdentityType identity = IdentityType::unknown;
    QString target;
    QString area;

    [[nodiscard]] MemberLevelView view() const { return MemberLevelView{identityTypeText(identity), target, area}; }
    /// Compared by the identity's level, the area and the member.
    friend bool operator==(const AreaChangeMemberLevelState &a, const AreaChangeMemberLevelState &b)
    {
        return identityLevel(a.identity) == identityLevel(b.identity) && a.area == b.area && a.target == b.target;
    }
};

/// The main window's one member level holder: the member menus tell it whom they are about,
/// and a role chosen there goes to the server through it. Only a success moves the mark.
class AreaChangeMemberLevelCubit final : public bloc::Cubit<AreaChangeMemberLevelState> {
public:
    explicit AreaChangeMemberLevelCubit(AuthDataProvider &identity, QObject *parent = nullptr);

    void memberLevelInitLevel(IdentityType identity, const QString &target, const QString &area);
    /// Sends the change; on the server's yes the state takes the new identity.
    QCoro::Task<MemberLevelChangeResult> memberLevelChangeIdentity(QString area, IdentityType identity, QString role,
                                                                   QString target);

private:
    AuthDataProvider &m_identity;
};

/// The tree row around the cubit.
class AreaChangeMemberLevelRow final : public AreaChangeMemberLevelHolder {
    Q_OBJECT

public:
    AreaChangeMemberLevelRow(AuthDataProvider &identity, QObject *parent);
    [[nodiscard]] AreaChangeMemberLevelCubit &cubit() const { return *m_cubit; }

    [[nodiscard]] MemberLevelView view() const override;
    void memberLevelInitLevel(IdentityType identity, const QString &target, const QString &areaId) override;
    [[nodiscard]] IdentityType heldIdentity() const override;
    QCoro::Task<MemberLevelChangeResult> memberLevelChangeIdentity(QString areaId, IdentityType identity, QString roleId,
                                                                   QString target) override;
    void close() override;

private:
    AreaChangeMemberLevelCubit *m_cubit;
};

/// Installs the row's factory in the main window's tree, signed as `session`'s user.
void fillMemberLevelSlot(MainHolderSlots &holderSlots, const SessionContext &session);

} // namespace zeph
