#pragma once

#include <QString>

namespace zeph {

class UserSource;

/// A mention of a member in its composer form: "@" and the member's name, "@全体成员" for
/// everyone, "@unknown" while the member is not known yet (the user is then fetched, and the
/// view asks again when the source publishes).
class MentionText {
public:
    static inline const QString kAllId = QStringLiteral("All");

    [[nodiscard]] static QString label(const QString &uid, UserSource &users);
    /// The same through the application's user source.
    [[nodiscard]] static QString label(const QString &uid);
};

} // namespace zeph
