#pragma once

#include "bloc/bloc.h"
#include "data/data/session_context.h"
#include "data/models/default_area_avatar.h"
#include "logic/bloc/create_status/create_status.h"
#include "service/media/image_cropper_config.h"
#include "service/media/upload_image_detail.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <variant>

namespace zeph {

/// A template of area creation: a ready-made channel list.
struct ModelType {
    QString name;
    QString desc;
    QString id;
    friend bool operator==(const ModelType &, const ModelType &) = default;
};

/// What the user fills in while creating an area from a template.
struct CreateAreaState {
    /// As typed; it goes out trimmed.
    QString areaName;
    /// What the preview shows: a default avatar's address or an uploaded crop's file.
    QString localPath;
    /// The avatar's stored path on the server; "" for none.
    QString path;
    /// Microseconds since the epoch of the last finished upload.
    qint64 timestamp = 0;
    CreateStatus createStatus = CreateStatus::pending;
    std::optional<QString> succeedId;
    QString modelId;
    QList<ModelType> modelList;

    /// Not blank once trimmed and at most 20 user-perceived characters.
    [[nodiscard]] bool canSave() const;
    [[nodiscard]] static bool canSaveName(const QString &name);

    friend bool operator==(const CreateAreaState &a, const CreateAreaState &b);
};

struct CreateAreaInitMyCreateArea {};
struct CreateAreaInitAreaAvatar {};
struct CreateAreaNameChanged {
    QString name;
};
/// The crop the user chose for the area's picture.
struct CreateAreaAvatar {
    ImageCropperConfig config;
};
/// A template id, or "" to go back to the template choice.
struct CreateAreaChangeModelId {
    QString id;
};
struct CreateAreaSubmitCreateArea {};
using CreateAreaEvent = std::variant<CreateAreaInitMyCreateArea, CreateAreaInitAreaAvatar, CreateAreaNameChanged,
                                     CreateAreaAvatar, CreateAreaChangeModelId, CreateAreaSubmitCreateArea>;

/// Creating an area from a template: the templates, the proposed name, a default or uploaded
/// picture, and the creation itself.
class CreateAreaBloc final : public bloc::Bloc<CreateAreaEvent, CreateAreaState> {
public:
    static constexpr int kNameLimit = 20;
    static inline const QString kAvatarUploaded = QStringLiteral("头像已上传");

    /// What the holder reads outside the session; each defaults to the application's service.
    struct Dependencies {
        /// The server settings' default area pictures.
        std::function<QList<DefaultAreaAvatar>()> defaultAvatars;
        /// An index below `count`, uniformly at random.
        std::function<int(int count)> pick;
        /// A fresh temporary file path for a crop.
        std::function<QCoro::Task<QString>()> tempPath;
        /// Microseconds since the epoch.
        std::function<qint64()> nowUs;
        /// Crops, writes and uploads the picture: its stored path, or none; the session's
        /// upload provider by default.
        std::function<QCoro::Task<std::optional<UploadImageDetail>>(ImageCropperConfig config, QString path)> upload;
    };

    explicit CreateAreaBloc(SessionContext session, QObject *parent = nullptr, Dependencies dependencies = {});

private:
    QCoro::Task<> onInit(CreateAreaInitMyCreateArea event, Emitter out);
    void onInitAvatar(CreateAreaInitAreaAvatar event, Emitter out);
    QCoro::Task<> onAvatar(CreateAreaAvatar event, Emitter out);
    QCoro::Task<> onSubmit(CreateAreaSubmitCreateArea event, Emitter out);

    SessionContext m_session;
    Dependencies m_dependencies;
};

} // namespace zeph
