#pragma once

#include "logic/cubit/member_panel/member_panel_flag.h"

#include <QString>

#include <functional>
#include <optional>

namespace zeph {

class SettingsProvider;
class Store;

/// The member panel flag kept per user in the user store (shown until the user hides it),
/// mirrored into the settings provider for the code that reads it there.
class UserStoreMemberPanelFlag final : public MemberPanelFlag {
    Q_OBJECT

public:
    static inline const QString kDocument = QStringLiteral("member_panel");

    /// `store`: the signed-in user's store; `uid`: who is signed in now (the value is read again
    /// when it changes).
    UserStoreMemberPanelFlag(Store &store, std::function<QString()> uid, SettingsProvider &settings,
                             QObject *parent = nullptr);

    [[nodiscard]] bool shown() const override;
    void setShown(bool shown) override;

private:
    void load() const;

    Store &m_store;
    std::function<QString()> m_uid;
    SettingsProvider &m_settings;
    mutable std::optional<QString> m_loadedFor;
    mutable bool m_shown = true;
};

} // namespace zeph
