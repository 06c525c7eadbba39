#pragma once

#include "logic/bloc/create_status/create_status.h"

#include "bloc/bloc.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <variant>

namespace zeph {

class AuthDataProvider;

struct AreaDetailBasicState {
    /// The name as typed.
    QString areaName;
    /// What the name-count request answered.
    int residue = 0;
    CreateStatus createStatus = CreateStatus::pending;
    friend bool operator==(const AreaDetailBasicState &, const AreaDetailBasicState &) = default;
};

struct AreaDetailBasicChangeNameEvent {
    QString name;
};
struct AreaDetailBasicSubmitNameEvent {};
struct AreaDetailBasicGetResidueEvent {};
using AreaDetailBasicEvent =
    std::variant<AreaDetailBasicChangeNameEvent, AreaDetailBasicSubmitNameEvent, AreaDetailBasicGetResidueEvent>;

/// Behind the rename dialog of an area: the name being typed, its submission and the
/// name-count request. The name is sent trimmed, as the area's state receives it after success.
class AreaDetailBasicBloc final : public bloc::Bloc<AreaDetailBasicEvent, AreaDetailBasicState> {
public:
    /// `identity`: who the requests are signed as.
    AreaDetailBasicBloc(AuthDataProvider &identity, QString areaId, QString areaName, QObject *parent = nullptr);

    [[nodiscard]] const QString &areaId() const { return m_areaId; }

private:
    void onChangeName(AreaDetailBasicChangeNameEvent event, Emitter out);
    QCoro::Task<> onSubmitName(AreaDetailBasicSubmitNameEvent event, Emitter out);
    QCoro::Task<> onGetResidue(AreaDetailBasicGetResidueEvent event, Emitter out);

    AuthDataProvider &m_identity;
    QString m_areaId;
};

} // namespace zeph
