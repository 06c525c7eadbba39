#pragma once

#include "logic/provider/main_holder.h"
#include "data/models/identity_type.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

/// A member level change in progress: who changes (target), in which area, to what (identity).
struct MemberLevelView {
    QString identity;
    QString target;
    QString areaId;
    friend bool operator==(const MemberLevelView &, const MemberLevelView &) = default;
};

/// How a member level change ended: changed, or the server's message.
struct MemberLevelChangeResult {
    bool changed = false;
    QString message;
    friend bool operator==(const MemberLevelChangeResult &, const MemberLevelChangeResult &) = default;
};

class AreaChangeMemberLevelHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual MemberLevelView view() const = 0;
    /// The member the menu being built is about.
    virtual void memberLevelInitLevel(IdentityType /*identity*/, const QString & /*target*/, const QString & /*areaId*/) {}
    /// The identity the member of the last menu holds (the radio mark of "身份组").
    [[nodiscard]] virtual IdentityType heldIdentity() const { return IdentityType::unknown; }
    /// Asks the server to give `target` the role; only a success changes the view.
    virtual QCoro::Task<MemberLevelChangeResult> memberLevelChangeIdentity(QString /*areaId*/, IdentityType /*identity*/,
                                                                           QString /*roleId*/, QString /*target*/)
    {
        co_return MemberLevelChangeResult{};
    }

Q_SIGNALS:
    void viewChanged(const zeph::MemberLevelView &view);
};

} // namespace zeph
