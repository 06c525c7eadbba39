#pragma once

#include "bloc/bloc.h"
#include "data/models/area_detail.h"
#include "data/models/area_role.h"
#include "logic/bloc/create_status/create_status.h"

#include <qcoro/qcorotask.h>

#include <variant>

namespace zeph {

class AuthDataProvider;

/// The role rename dialog: the area, the role with the name as typed, and whether the service
/// took the new name. Equal when the status and the typed name are.
struct ChangeIdentityNameState {
    static constexpr int kMaxNameLength = 10;

    AreaDetail areaDetail;
    AreaRole roleDetail;
    CreateStatus createStatus = CreateStatus::creating;

    /// The typed name without trailing blanks, as it is sent.
    [[nodiscard]] QString nameToSend() const;
    /// Not empty and at most ten user-perceived characters.
    [[nodiscard]] bool canSave() const;

    friend bool operator==(const ChangeIdentityNameState &a, const ChangeIdentityNameState &b)
    {
        return a.createStatus == b.createStatus && a.roleDetail.name == b.roleDetail.name;
    }
};

struct ChangeIdentityNameTextEvent {
    QString name;
};
struct ChangeIdentityNameSubmitEvent {};
using ChangeIdentityNameEvent = std::variant<ChangeIdentityNameTextEvent, ChangeIdentityNameSubmitEvent>;

/// Behind the role rename dialog: keeps the typed name and sends it. A refused rename leaves
/// the status as it was, so the user may try again.
class ChangeIdentityNameBloc final : public bloc::Bloc<ChangeIdentityNameEvent, ChangeIdentityNameState> {
public:
    ChangeIdentityNameBloc(AuthDataProvider &identity, AreaDetail area, AreaRole role, QObject *parent = nullptr);

private:
    void onText(ChangeIdentityNameTextEvent event, Emitter out);
    QCoro::Task<> onSubmit(ChangeIdentityNameSubmitEvent event, Emitter out);

    AuthDataProvider &m_identity;
};

/// The text without trailing white space.
[[nodiscard]] QString withoutTrailingBlanks(const QString &text);

} // namespace zeph
