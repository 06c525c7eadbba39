#pragma once

#include "bloc/bloc.h"
#include "logic/bloc/permission/permission_state.h"

#include <qcoro/qcorotask.h>

#include <optional>
#include <variant>

namespace zeph {

class AuthDataProvider;

struct InitPermissionEvent {};
struct PermissionToEdit {};
struct ChangeOption {
    QString id;
    bool active = false;
};
struct ChangeSelectedRole {
    AreaRole role;
};
struct PermissionCancelEdit {};
struct SaveEdit {
    QString area;
};
using PermissionEvent =
    std::variant<InitPermissionEvent, PermissionToEdit, ChangeOption, ChangeSelectedRole, PermissionCancelEdit, SaveEdit>;

/// The role editor's holder: loads the selected role's items, keeps the last loaded or saved
/// items as the snapshot that unsaved edits are measured against, and saves the active items.
/// A load answer for a role no longer selected is dropped, and a save writes the items to the
/// role they were edited for. A failed save keeps the edits and edit mode.
class PermissionBloc final : public bloc::Bloc<PermissionEvent, PermissionState> {
public:
    /// `identity`: who the requests are signed as. `myLevel`: the own level in the area.
    /// `role`: the role shown first; one without an id loads nothing until a role is chosen.
    PermissionBloc(AuthDataProvider &identity, int myLevel, AreaRole role, QObject *parent = nullptr);

    /// True before the first load and while the items equal the snapshot's.
    [[nodiscard]] bool isEqual() const;
    [[nodiscard]] const std::optional<PermissionState> &previousPermissionState() const { return m_previous; }

private:
    QCoro::Task<> onInit(InitPermissionEvent event, Emitter out);
    void onToEdit(PermissionToEdit event, Emitter out);
    void onChangeOption(ChangeOption event, Emitter out);
    void onChangeSelectedRole(ChangeSelectedRole event, Emitter out);
    void onCancelEdit(PermissionCancelEdit event, Emitter out);
    QCoro::Task<> onSaveEdit(SaveEdit event, Emitter out);

    AuthDataProvider &m_identity;
    std::optional<PermissionState> m_previous;
};

} // namespace zeph
