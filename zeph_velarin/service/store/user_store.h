#pragma once

#include "service/store/store.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>

namespace zeph {

/// Under the signed-in user's folder (the sandbox itself while nobody is signed in).
class UserStore final : public Store {
    Q_OBJECT

public:
    explicit UserStore(std::function<QString()> uid, QObject *parent = nullptr);
    [[nodiscard]] QString base() const override;

private:
    std::function<QString()> m_uid;
};

} // namespace zeph
