#pragma once

#include "ui/widgets/user/user_source.h"

#include <QObject>

namespace zeph {

/// The signed-in user's own record (null until known).
class SelfUserSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual UserPtr self() const = 0;
Q_SIGNALS:
    void changed();
};

} // namespace zeph
