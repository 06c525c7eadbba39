#include "logic/bloc/onboard/onboard_holders.h"

#include "app_api/login_service.h"
#include "app_api/sms_service.h"
#include "app_api/wx_login_service.h"
#include "app_api/other_login_service.h"
#include "app_api/other_binding_service.h"
#include "app_api/user_service.h"
#include "app_api/device_service.h"
#include "app_api/area_service_v2.h"
#include "app_api/area_service_new.h"
#include "app_api/area_setting_service.h"
#include "app_api/area_channel_setting_service.h"
#include "app_api/my_areas_service.h"
#include "app_api/my_areas_service_v2.h"
#include "app_api/channel_invite_service.h"
#include "app_api/invitation_rewards_service.h"
#include "app_api/discover_service.h"
#include "app_api/area_service.h"
#include "constants/text_tools.h"
#include "etc/error/error_service.h"
#include "logging/logger.h"
#include "service/account/auth_data_provider.h"
#include "timing/durations.h"

#include <QDateTime>
#include <QPointer>

namespace zeph {

namespace {

const logging::Logger kLog(QStringLiteral("bloc.onboard"));

QString text(const json_qt::Json &json, const char *key)
{
    const auto it = json.find(key);
    if (it == json.end()) {
        return {};
    }
    if (it->is_string()) {
        return QString::fromStdString(it->get<std::string>());
    }
    return it->is_number_integer() ? QString::number(it->get<qint64>()) : QString();
}

} // namespace

bool AvatarAndNameUpdateInitial::canSave() const
{
    return !name.trimmed().isEmpty() && CharsetTool::charLength(name) <= AvatarAndNameUpdateCubit::kNameLimit;
}

AvatarAndNameUpdateCubit::AvatarAndNameUpdateCubit(AuthDataProvider &auth, AvatarAndNameUpdateInitial initial, QObject *parent)
    : Cubit(std::move(initial), parent)
    , m_auth(auth)
{
}

QCoro::Task<> AvatarAndNameUpdateCubit::onAvatarAndNameUpdate()
{
    QPointer<AvatarAndNameUpdateCubit> self(this);
    auto call = app_api::UserService().getSelfDetail(m_auth.uid(), m_auth.signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || isClosed()) {
        co_return;
    }
    AvatarAndNameUpdateInitial next = state();
    if (answer.status && answer.data && answer.data->is_object()) {
        const QString name = text(*answer.data, "name");
        const QString avatar = text(*answer.data, "avatar");
        if (!name.isEmpty()) {
            next.name = name;
        }
        if (!avatar.isEmpty()) {
            next.avatarPath = avatar;
        }
    }
    if (next.name.isEmpty() && next.forBindingView) {
        next.name = next.wxNickName;
    }
    // A new account gets the WeChat picture until it picks its own.
    if (next.avatarPath.isEmpty() && !next.wxAvatar.isEmpty()) {
        next.avatarPath = next.wxAvatar;
    }
    if (next.avatarPath != state().avatarPath) {
        next.timestamp = QDateTime::currentMSecsSinceEpoch();
    }
    emitState(next);
}

void AvatarAndNameUpdateCubit::onAvatarAndNameUpdateChangeName(const QString &name)
{
    AvatarAndNameUpdateInitial next = state();
    next.name = name;
    emitState(next);
}

QCoro::Task<bool> AvatarAndNameUpdateCubit::onNameSubmit()
{
    if (!state().canSave()) {
        co_return false;
    }
    QPointer<AvatarAndNameUpdateCubit> self(this);
    auto call = app_api::UserService().createUserName(state().name.trimmed(), m_auth.uid(), m_auth.signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self) {
        co_return false;
    }
    const bool accepted = answer.status && answer.data && answer.data->is_boolean() && answer.data->get<bool>();
    co_return accepted;
}

// ---- area creation ----

CreateAreaBloc::CreateAreaBloc(AuthDataProvider &auth, QObject *parent)
    : Bloc(CreateAreaState{}, parent)
    , m_auth(auth)
{
    on<CreateAreaInitMyCreateArea>(&CreateAreaBloc::onInit);
    on<CreateAreaChangeModelId>([this](CreateAreaChangeModelId event, Emitter out) {
        CreateAreaState next = state();
        next.modelId = event.id;
        out(next);
    });
    on<CreateAreaNameChanged>([this](CreateAreaNameChanged event, Emitter out) {
        CreateAreaState next = state();
        next.name = event.name;
        out(next);
    });
    on<CreateAreaAvatar>([this](CreateAreaAvatar event, Emitter out) {
        CreateAreaState next = state();
        next.avatarFile = event.file;
        out(next);
    });
    on<CreateAreaSubmitCreateArea>(&CreateAreaBloc::onSubmit);
}

QCoro::Task<> CreateAreaBloc::onInit(CreateAreaInitMyCreateArea, Emitter out)
{
    QPointer<CreateAreaBloc> self(this);
    auto call = app_api::AreaServiceNew().getAreaModel(m_auth.uid(), m_auth.signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || out.isDone()) {
        co_return;
    }
    QList<ModelType> models;
    if (answer.status && answer.data && answer.data->is_array()) {
        for (const json_qt::Json &item : *answer.data) {
            if (item.is_object() && !text(item, "id").isEmpty()) {
                models.append({text(item, "id"), text(item, "name"), text(item, "desc")});
            }
        }
    }
    CreateAreaState next = state();
    next.modelList = models;
    out(next);
}

QCoro::Task<> CreateAreaBloc::onSubmit(CreateAreaSubmitCreateArea, Emitter out)
{
    const CreateAreaState current = state();
    if (current.name.trimmed().isEmpty() || current.modelId.isEmpty() || current.createStatus == CreateStatus::creating) {
        co_return;
    }
    {
        CreateAreaState loading = current;
        loading.createStatus = CreateStatus::creating;
        out(loading);
    }
    QPointer<CreateAreaBloc> self(this);
    app_api::ApiResponse answer;
    try {
        auto call = app_api::AreaServiceNew().create(current.name.trimmed(), current.modelId, m_auth.uid(), m_auth.signature());
        answer = co_await std::move(call);
    } catch (...) {
        // A malformed answer ends the attempt as failed, never stuck loading.
        ErrorService::error(std::current_exception(), QStringLiteral("create area"));
        answer.status = false;
    }
    if (!self || out.isDone()) {
        co_return;
    }
    CreateAreaState next = state();
    // Only a map naming the new area counts as created.
    if (answer.status && answer.data && answer.data->is_object() && !text(*answer.data, "id").isEmpty()) {
        next.createStatus = CreateStatus::succeeded;
        next.createdAreaId = text(*answer.data, "id");
    } else {
        next.createStatus = CreateStatus::failed;
    }
    out(next);
}

// ---- finding an area by its id ----

MyAreasCodeBloc::MyAreasCodeBloc(AuthDataProvider &auth, QObject *parent)
    : Bloc(MyAreasCodeState{}, parent)
    , m_auth(auth)
{
    on<MyAreaCodeFindById>(&MyAreasCodeBloc::onFind);
}

QCoro::Task<> MyAreasCodeBloc::onFind(MyAreaCodeFindById event, Emitter out)
{
    const quint64 lookup = ++m_lookup;
    MyAreasCodeState next;
    next.areaSearchCode = event.code;
    if (event.code.isEmpty()) {
        out(next);
        co_return;
    }
    if (event.code.size() != 6 && event.code.size() != 9) {
        next.isCodeSearching = true;
        out(next);
        co_return;
    }
    QPointer<MyAreasCodeBloc> self(this);
    auto call = app_api::MyAreasService().findAreaById(event.code, m_auth.uid(), m_auth.signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    // The latest lookup wins: an older answer arriving late is dropped.
    if (!self || out.isDone() || lookup != m_lookup) {
        co_return;
    }
    next.isCodeSearching = true;
    if (answer.status && answer.data && answer.data->is_object()) {
        const json_qt::Json &area = *answer.data;
        const QString id = text(area, "area").isEmpty() ? text(area, "id") : text(area, "area");
        if (!id.isEmpty()) {
            next.areaFindItem = AreaVisitedItem{id, text(area, "name"), text(area, "avatar"), text(area, "banner")};
        }
    }
    out(next);
}

QCoro::Task<bool> MyAreasCodeBloc::onMyAreasCodeJoinArea(QString areaId)
{
    const QString uid = m_auth.uid();
    const QString signature = m_auth.signature();
    auto entering = app_api::AreaService().enter(areaId, false, uid, signature);
    const app_api::ApiResponse entered = co_await std::move(entering);
    if (!entered.status) {
        kLog.warning(QStringLiteral("enter before join refused"));
    }
    auto joining = app_api::AreaService().join(areaId, uid, signature);
    const app_api::ApiResponse joined = co_await std::move(joining);
    co_return joined.status && joined.data && joined.data->is_boolean() && joined.data->get<bool>();
}

QCoro::Task<> onDelayedInvitationCodeSubmit(QString code, QString uid, QString signature)
{
    auto call = app_api::InvitationRewardsSerivce().submit(code, uid, signature, timing::scaled(kDelayedInvitationToast));
    co_await std::move(call);
}

} // namespace zeph
