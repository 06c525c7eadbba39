#pragma once

#include "bloc/cubit.h"

#include <qcoro/qcorotask.h>

namespace zeph {

class Store;

/// The change log's version: the "更新已完成" dialog shows once per machine for each.
struct ChangelogState {
    int version = 11;
    friend bool operator==(const ChangelogState &, const ChangelogState &) = default;
};

/// Remembers in the machine's system store (cache "last_version", {"seenVersion": n}) which
/// change-log version this machine has shown.
class ChangelogCubit final : public bloc::Cubit<ChangelogState> {
public:
    static constexpr int kCurrentVersion = 11;
    static inline const QString kCacheName = QStringLiteral("last_version");

    /// `store`: the machine-wide store the seen version lives in.
    explicit ChangelogCubit(Store &store, int version = kCurrentVersion, QObject *parent = nullptr);

    /// Due unless the store holds an integer "seenVersion" of at least this version: a missing,
    /// unreadable or text value counts as not seen.
    QCoro::Task<bool> needShowChangeLogDialog();
    /// Stores this version as seen; a failed write is reported and leaves the dialog due.
    QCoro::Task<> setSeenVersionToFile();

private:
    Store *m_store;
};

} // namespace zeph
