#pragma once

#include "data/models/user_id.h"

#include <QList>
#include <QObject>

namespace zeph {

/// The reactors of the emoji asked for last, as the reactions state holder keeps them. That
/// holder is not part of the client yet; this interface stands in for it.
class ReactorSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QList<UserId> reactors() const = 0;

Q_SIGNALS:
    void reactorsChanged();
};

} // namespace zeph
