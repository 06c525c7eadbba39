#include "logic/cubit/channel_copy/copy_channel_bloc.h"

#include "app_api/area_service.h"
#include "etc/toast/toast_service.h"
#include "http_api/api_response.h"
#include "service/account/auth_data_provider.h"

#include <QPointer>

namespace zeph {

CopyChannelBloc::CopyChannelBloc(AuthDataProvider &identity, QString areaId, Channel source, QObject *parent)
    : CopyChannelHolder(parent)
    , m_identity(identity)
{
    m_state.name = source.name;
    m_state.source = std::move(source);
    m_state.areaId = std::move(areaId);
    m_state.status = CreateStatus::creating;
}

void CopyChannelBloc::add(CopyChannelEvent event)
{
    if (auto *named = std::get_if<CopyChannelNameEvent>(&event)) {
        CopyChannelState next = m_state;
        next.name = std::move(named->name);
        publish(std::move(next));
        return;
    }
    if (m_inFlight || !m_state.canSave() || m_state.status == CreateStatus::succeeded) {
        return;
    }
    m_inFlight = true;
    QCoro::connect(copy(), this, [] {});
}

QCoro::Task<> CopyChannelBloc::copy()
{
    QPointer<CopyChannelBloc> self(this);
    AuthDataProvider &identity = m_identity;
    auto call = app_api::AreaService().copy(m_state.source.id, m_state.nameToSend(), m_state.areaId, identity.uid(),
                                            identity.signature());
    const http_api::ApiResponse response = co_await std::move(call);
    if (!self) {
        co_return;
    }
    m_inFlight = false;
    CopyChannelState next = m_state;
    if (response.status) {
        ToastService::success(QStringLiteral("频道已复制"));
        next.status = CreateStatus::succeeded;
        next.newChannelId.reset();
        if (response.data && response.data->is_string() && !response.data->get<std::string>().empty()) {
            next.newChannelId = QString::fromStdString(response.data->get<std::string>());
        } else if (response.data && response.data->is_number_integer()) {
            next.newChannelId = QString::number(response.data->get<qint64>());
        }
    } else {
        next.status = CreateStatus::failed;
    }
    publish(std::move(next));
}

void CopyChannelBloc::publish(CopyChannelState next)
{
    if (next == m_state) {
        return;
    }
    m_state = std::move(next);
    Q_EMIT changed();
}

} // namespace zeph
