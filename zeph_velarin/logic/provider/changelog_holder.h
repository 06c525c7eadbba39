#pragma once

#include "logic/provider/main_holder.h"

#include <qcoro/qcorotask.h>

class QWidget;

namespace zeph {

class ChangelogHolder : public MainHolder {
    Q_OBJECT

public:
    using MainHolder::MainHolder;
    [[nodiscard]] virtual QCoro::Task<bool> needShowChangeLogDialog() = 0;
    virtual void setSeenVersionToFile() = 0;
    /// The change log's content, one entry per item (shown in the basic dialog).
    [[nodiscard]] virtual QWidget *buildChangelogView() = 0;
};

} // namespace zeph
