#pragma once

#include "logic/bloc/user/current_user_source.h"
#include "logic/provider/main_holder.h"

#include <QPointer>

namespace zeph {

class MainHolderSlots;
class MainBlocsProvider;
class ScreenShareDataProvider;
class ScreenSharePurchaseBloc;
class SessionContext;
class SettingsProvider;

/// The main tree's share-plan purchase row: the window's one `ScreenSharePurchaseBloc`, and the
/// signed-in user the purchase dialog names (read from the settings provider).
class ScreenSharePurchaseHolder final : public MainHolder {
    Q_OBJECT

public:
    ScreenSharePurchaseHolder(QObject *parent, ScreenSharePurchaseBloc *bloc, CurrentUserSource *user);

    void close() override;
    [[nodiscard]] ScreenSharePurchaseBloc &bloc() const { return *m_bloc; }
    [[nodiscard]] CurrentUserSource *user() const { return m_user; }

    /// The tree's holder, or null without a tree or while its slot is empty.
    [[nodiscard]] static ScreenSharePurchaseHolder *of(MainBlocsProvider *provider);
    /// Fills the main tree's slot: each tree gets a holder on the session and these services.
    static void install(MainHolderSlots &holderSlots,
                        const SessionContext &session, ScreenShareDataProvider &server, SettingsProvider &settings);

private:
    ScreenSharePurchaseBloc *m_bloc;
    QPointer<CurrentUserSource> m_user;
};

} // namespace zeph
