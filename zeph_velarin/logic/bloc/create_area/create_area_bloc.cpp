#include "logic/bloc/create_area/create_area_bloc.h"

#include "app_api/area_service.h"
#include "app_api/area_service_new.h"
#include "constants/text_tools.h"
#include "data/data/account/image_upload_provider.h"
#include "data/data/user_data_provider.h"
#include "etc/error/error_service.h"
#include "etc/toast/toast_service.h"
#include "json_qt/json_qt.h"
#include "service/account/auth_data_provider.h"
#include "service/app_setting/app_setting_service.h"
#include "service/media/image_service.h"

#include <QDateTime>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>

namespace zeph {

namespace {

CreateAreaBloc::Dependencies createAreaWithDefaults(const SessionContext &session, CreateAreaBloc::Dependencies d)
{
    if (!d.upload) {
        ImageUploadProvider *uploads = &session.imageUploads();
        d.upload = [uploads](ImageCropperConfig config, QString path) {
            return uploads->uploadImageForCorp(std::move(config), std::move(path), QSizeF(200, 200), UploadImageType::areaAvatar);
        };
    }
    if (!d.defaultAvatars) {
        d.defaultAvatars = [] {
            QList<DefaultAreaAvatar> avatars;
            for (const json_qt::Json &entry : AppSettingService::instance().areaDefaultAvatarMaps()) {
                avatars.append(DefaultAreaAvatar::fromJson(entry));
            }
            return avatars;
        };
    }
    if (!d.pick) {
        d.pick = [](int count) { return static_cast<int>(QRandomGenerator::global()->bounded(count)); };
    }
    if (!d.tempPath) {
        d.tempPath = []() -> QCoro::Task<QString> {
            auto path = ImageService::instance().randomTempPath();
            co_return co_await std::move(path) + QStringLiteral(".webp");
        };
    }
    if (!d.nowUs) {
        d.nowUs = [] { return QDateTime::currentMSecsSinceEpoch() * 1000; };
    }
    return d;
}

// The templates of the answer, or none when an entry is no map or lacks a text field.
std::optional<QList<ModelType>> templatesOf(const app_api::ApiResponse &answer)
{
    QList<ModelType> models;
    if (!answer.data || !answer.data->is_array()) {
        return models;
    }
    for (const json_qt::Json &entry : *answer.data) {
        if (!entry.is_object()) {
            return std::nullopt;
        }
        QString texts[3];
        const char *const keys[3] = {"name", "desc", "id"};
        for (int i = 0; i < 3; ++i) {
            const auto it = entry.find(keys[i]);
            if (it == entry.end() || !it->is_string()) {
                return std::nullopt;
            }
            texts[i] = QString::fromStdString(it->get<std::string>());
        }
        models.append({texts[0], texts[1], texts[2]});
    }
    return models;
}

// The new area's id: the text "area" of a map.
std::optional<QString> createdArea(const app_api::ApiResponse &answer)
{
    if (!answer.status || !answer.data || !answer.data->is_object()) {
        return std::nullopt;
    }
    const auto area = answer.data->find("area");
    if (area == answer.data->end() || !area->is_string() || area->get<std::string>().empty()) {
        return std::nullopt;
    }
    return QString::fromStdString(area->get<std::string>());
}

} // namespace

bool CreateAreaState::canSaveName(const QString &name)
{
    return !name.trimmed().isEmpty() && CharsetTool::charLength(name) <= CreateAreaBloc::kNameLimit;
}

bool CreateAreaState::canSave() const
{
    return canSaveName(areaName);
}

bool operator==(const CreateAreaState &a, const CreateAreaState &b)
{
    if (a.areaName != b.areaName || a.localPath != b.localPath || a.path != b.path || a.timestamp != b.timestamp
        || a.createStatus != b.createStatus || a.succeedId != b.succeedId || a.modelId != b.modelId
        || a.modelList.size() != b.modelList.size()) {
        return false;
    }
    for (qsizetype i = 0; i < a.modelList.size(); ++i) {
        if (a.modelList[i].id != b.modelList[i].id) {
            return false;
        }
    }
    return true;
}

CreateAreaBloc::CreateAreaBloc(SessionContext session, QObject *parent, Dependencies dependencies)
    : Bloc(CreateAreaState{}, parent)
    , m_session(session)
    , m_dependencies(createAreaWithDefaults(session, std::move(dependencies)))
{
    on<CreateAreaInitMyCreateArea>(&CreateAreaBloc::onInit);
    on<CreateAreaInitAreaAvatar>(&CreateAreaBloc::onInitAvatar);
    on<CreateAreaNameChanged>([this](CreateAreaNameChanged event, Emitter out) {
        CreateAreaState next = state();
        next.areaName = event.name;
        out(next);
    });
    on<CreateAreaChangeModelId>([this](CreateAreaChangeModelId event, Emitter out) {
        CreateAreaState next = state();
        next.modelId = event.id;
        out(next);
    });
    on<CreateAreaAvatar>(&CreateAreaBloc::onAvatar);
    on<CreateAreaSubmitCreateArea>(&CreateAreaBloc::onSubmit, bloc::Policy::droppable());
}

QCoro::Task<> CreateAreaBloc::onInit(CreateAreaInitMyCreateArea, Emitter out)
{
    add(CreateAreaInitAreaAvatar{});
    const QString uid = m_session.identity().uid();
    UserDataProvider *users = &m_session.users();
    QPointer<CreateAreaBloc> self(this);
    auto call = app_api::AreaServiceNew().getAreaModel(uid, m_session.identity().signature());
    const app_api::ApiResponse answer = co_await std::move(call);
    if (!self || out.isDone()) {
        co_return;
    }
    auto lookup = users->getUser(UserId::fromUid(uid));
    const UserPtr user = co_await std::move(lookup);
    if (!self || out.isDone()) {
        co_return;
    }
    const std::optional<QList<ModelType>> models = templatesOf(answer);
    if (!models) {
        co_return;
    }
    CreateAreaState next = state();
    next.modelList = *models;
    out(next);
    // A user without a name yet gets no proposal ("的域" alone says nothing).
    if (user && !user->name.isEmpty()) {
        next = state();
        next.areaName = user->name + QStringLiteral("的域");
        out(next);
    }
}

void CreateAreaBloc::onInitAvatar(CreateAreaInitAreaAvatar, Emitter out)
{
    const QList<DefaultAreaAvatar> avatars = m_dependencies.defaultAvatars();
    if (avatars.isEmpty()) {
        return;
    }
    const DefaultAreaAvatar &chosen = avatars.at(std::clamp(m_dependencies.pick(int(avatars.size())), 0, int(avatars.size()) - 1));
    CreateAreaState next = state();
    next.localPath = chosen.url;
    next.path = chosen.path;
    out(next);
}

QCoro::Task<> CreateAreaBloc::onAvatar(CreateAreaAvatar event, Emitter out)
{
    QPointer<CreateAreaBloc> self(this);
    try {
        auto pathTask = m_dependencies.tempPath();
        const QString target = co_await std::move(pathTask);
        if (!self || out.isDone()) {
            co_return;
        }
        auto uploading = m_dependencies.upload(event.config, target);
        const std::optional<UploadImageDetail> uploaded = co_await std::move(uploading);
        if (!self || out.isDone() || !uploaded) {
            co_return;
        }
        CreateAreaState next = state();
        next.localPath = target;
        next.path = uploaded->path;
        next.timestamp = m_dependencies.nowUs();
        out(next);
        ToastService::success(kAvatarUploaded);
    } catch (...) {
        // The creation's progress is not the picture's business: it stays as it was.
        ToastService::debugError(QStringLiteral("convert failed"));
        ErrorService::error(std::current_exception(), QStringLiteral("area avatar upload"));
    }
}

QCoro::Task<> CreateAreaBloc::onSubmit(CreateAreaSubmitCreateArea, Emitter out)
{
    // The views offer "创建" only for a name that can be saved and a chosen template.
    if (state().createStatus == CreateStatus::creating || !state().canSave() || state().modelId.isEmpty()) {
        co_return;
    }
    {
        CreateAreaState next = state();
        next.createStatus = CreateStatus::creating;
        out(next);
    }
    const QString uid = m_session.identity().uid();
    const QString signature = m_session.identity().signature();
    const QString path = state().path;
    QPointer<CreateAreaBloc> self(this);
    app_api::ApiResponse answer;
    try {
        auto call = app_api::AreaServiceNew().create(state().areaName.trimmed(), state().modelId, uid, signature);
        answer = co_await std::move(call);
    } catch (...) {
        ErrorService::error(std::current_exception(), QStringLiteral("create area"));
        answer.status = false;
    }
    if (!self || out.isDone()) {
        co_return;
    }
    // Only a map naming the new area counts as created; anything else ends as failed, so the
    // form can be sent again instead of staying "creating".
    const std::optional<QString> created = createdArea(answer);
    if (!created) {
        CreateAreaState next = state();
        next.createStatus = CreateStatus::failed;
        out(next);
        co_return;
    }
    const QString areaId = *created;
    if (!path.isEmpty()) {
        auto updating = app_api::AreaService().updateAreaAvatar(areaId, path, false, uid, signature);
        co_await std::move(updating);
        if (!self || out.isDone()) {
            co_return;
        }
    }
    CreateAreaState next = state();
    next.createStatus = CreateStatus::succeeded;
    next.succeedId = areaId;
    out(next);
}

} // namespace zeph
