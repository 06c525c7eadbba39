#pragma once

#include <QString>

namespace zeph {

/// The signed-in user as a state holder sees it: read from `AuthDataProvider` at each use, so a
/// holder never keeps the values of an earlier session.
class BlocAuthDataMixin {
public:
    [[nodiscard]] static QString uid();
    [[nodiscard]] static QString signature();
    /// The key a persisted holder stores its state under: its type name followed by the uid, so
    /// that every user has a state of their own.
    [[nodiscard]] static QString perUserStorageKey(const QString &typeName);
};

using CubitAuthDataMixin = BlocAuthDataMixin;

} // namespace zeph
