#include "logic/cubit/member_level/area_change_member_level_cubit.h"

#include "app_api/area_service.h"
#include "data/data/session_context.h"
#include "etc/error/error_service.h"
#include "logic/mixin/bloc_auth_data_mixin.h"
#include "logic/provider/main_holder_slots.h"

#include <exception>

namespace zeph {

AreaChangeMemberLevelCubit::AreaChangeMemberLevelCubit(AuthDataProvider &identity, QObject *parent)
    : Cubit(AreaChangeMemberLevelState{}, parent)
    , m_identity(identity)
{
}

void AreaChangeMemberLevelCubit::memberLevelInitLevel(IdentityType identity, const QString &target, const QString &area)
{
    emitState(AreaChangeMemberLevelState{identity, target, area});
}

QCoro::Task<MemberLevelChangeResult> AreaChangeMemberLevelCubit::memberLevelChangeIdentity(QString area, IdentityType identity,
                                                                                         QString role, QString target)
{
    QPointer<AreaChangeMemberLevelCubit> self(this);
    const QString uid = BlocAuthDataMixin::uid(m_identity);
    const QString signature = BlocAuthDataMixin::signature(m_identity);
    http_api::ApiResponse response;
    try {
        auto sending = app_api::AreaService().updateMemberRole(role, target, area, uid, signature);
        response = co_await std::move(sending);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("memberLevelChangeIdentity"));
        co_return MemberLevelChangeResult{false, QString()};
    }
    if (!response.status) {
        co_return MemberLevelChangeResult{false, response.message};
    }
    if (self && !self->isClosed()) {
        self->emitState(AreaChangeMemberLevelState{identity, target, area});
    }
    co_return MemberLevelChangeResult{true, QString()};
}

AreaChangeMemberLevelRow::AreaChangeMemberLevelRow(AuthDataProvider &identity, QObject *parent)
    : AreaChangeMemberLevelHolder(parent)
    , m_cubit(new AreaChangeMemberLevelCubit(identity, this))
{
    QObject::connect(m_cubit, &bloc::BlocBase::stateChanged, this, [this] { Q_EMIT viewChanged(m_cubit->state().view()); });
}

MemberLevelView AreaChangeMemberLevelRow::view() const
{
    return m_cubit->state().view();
}

void AreaChangeMemberLevelRow::memberLevelInitLevel(IdentityType identity, const QString &target, const QString &areaId)
{
    if (!m_cubit->isClosed()) {
        m_cubit->memberLevelInitLevel(identity, target, areaId);
    }
}

IdentityType AreaChangeMemberLevelRow::heldIdentity() const
{
    return m_cubit->state().identity;
}

QCoro::Task<MemberLevelChangeResult> AreaChangeMemberLevelRow::memberLevelChangeIdentity(QString areaId, IdentityType identity,
                                                                                       QString roleId, QString target)
{
    QPointer<AreaChangeMemberLevelCubit> cubit(m_cubit);
    if (cubit->isClosed()) {
        co_return MemberLevelChangeResult{};
    }
    auto changing = cubit->memberLevelChangeIdentity(std::move(areaId), identity, std::move(roleId), std::move(target));
    const MemberLevelChangeResult result = co_await std::move(changing);
    co_return result;
}

void AreaChangeMemberLevelRow::close()
{
    m_cubit->close();
}

void fillMemberLevelSlot(MainHolderSlots &holderSlots, const SessionContext &session)
{
    holderSlots.fill(MainHolderRow::areaChangeMemberLevel,
                                      [&identity = session.identity()](QObject *parent, const QString &) -> MainHolder * {
                                          return new AreaChangeMemberLevelRow(identity, parent);
                                      });
}

} // namespace zeph
