#pragma once

#include "data/data/session_context.h"

#include <QString>

namespace zeph {

/// The signed-in user as a state holder sees it: read from the session's identity at each use,
/// so a holder never keeps the values of an earlier session.
class BlocAuthDataMixin {
public:
    [[nodiscard]] static QString uid(const AuthDataProvider &identity);
    [[nodiscard]] static QString signature(const AuthDataProvider &identity);
    /// The key a persisted holder stores its state under: its type name followed by the uid, so
    /// that every user has a state of their own.
    [[nodiscard]] static QString perUserStorageKey(const AuthDataProvider &identity, const QString &typeName);
};

using CubitAuthDataMixin = BlocAuthDataMixin;

} // namespace zeph
