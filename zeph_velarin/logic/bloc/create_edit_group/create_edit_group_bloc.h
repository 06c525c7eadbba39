#pragma once

#include "bloc/bloc.h"
#include "data/models/channel.h"
#include "logic/bloc/create_status/create_status.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>
#include <variant>

namespace zeph {

class AuthDataProvider;

enum class EditOrCreateState { create, edit };

/// The category dialog: the name as typed and how far the request has come. Equal when the
/// name and the status are.
struct CreateEditGroupState {
    static constexpr int kMaxNameLength = 20;

    QString categoriesName;
    CreateStatus createStatus = CreateStatus::creating;
    /// The group made by a successful create.
    std::optional<ChannelGroup> successChannelGroup;
    EditOrCreateState editOrCreateState = EditOrCreateState::create;

    /// Not blank, and at most 20 user-perceived characters.
    [[nodiscard]] bool canSave() const;
    /// The name the service gets: trailing blanks dropped, leading ones kept.
    [[nodiscard]] QString nameToSend() const;

    friend bool operator==(const CreateEditGroupState &a, const CreateEditGroupState &b)
    {
        return a.categoriesName == b.categoriesName && a.createStatus == b.createStatus;
    }
};

struct UpdateCreateEditGroup {
    QString name;
};
struct CreateGroupSubmit {};
struct EditGroupSubmit {};
using CreateEditGroupEvent = std::variant<UpdateCreateEditGroup, CreateGroupSubmit, EditGroupSubmit>;

/// Behind the category dialog, creating a group or renaming one. A create ends `succeeded`
/// (with the new group) or `failed`; a create submitted while one is in flight is dropped. A
/// refused rename emits nothing, so the dialog stays open for another try.
class CreateEditGroupBloc final : public bloc::Bloc<CreateEditGroupEvent, CreateEditGroupState> {
public:
    struct Options {
        QString categoriesName;
        EditOrCreateState editOrCreateState = EditOrCreateState::create;
        /// The group renamed in edit mode.
        QString groupId;
    };

    CreateEditGroupBloc(AuthDataProvider &identity, QString areaId, Options options, QObject *parent = nullptr);

    [[nodiscard]] const QString &areaId() const { return m_areaId; }
    [[nodiscard]] const QString &groupId() const { return m_groupId; }

private:
    QCoro::Task<> onCreate(CreateGroupSubmit event, Emitter out);
    QCoro::Task<> onEdit(EditGroupSubmit event, Emitter out);

    AuthDataProvider &m_identity;
    QString m_areaId;
    QString m_groupId;
};

} // namespace zeph
