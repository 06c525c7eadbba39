#pragma once

#include "service/store/store.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace zeph {

/// One per machine, under the sandbox.
class SystemStore final : public Store {
    Q_OBJECT

public:
    explicit SystemStore(QObject *parent = nullptr);
    [[nodiscard]] QString base() const override;
};

} // namespace zeph
