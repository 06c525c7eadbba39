#pragma once

#include "logic/provider/main_holder.h"

namespace zeph {

class MainHolderSlots;
class MainBlocsProvider;
class ScreenShareBloc;
class ScreenShareDataProvider;
class ScreenShareService;
class SessionContext;

/// The main tree's screen-share row: the window's one `ScreenShareBloc`, started with
/// `ScreenShareInit` and closed (engine released, subscriptions cancelled) with the route.
class ScreenShareHolder final : public MainHolder {
    Q_OBJECT

public:
    ScreenShareHolder(QObject *parent, ScreenShareBloc *bloc);

    void start() override;
    void close() override;
    [[nodiscard]] ScreenShareBloc &bloc() const { return *m_bloc; }

    /// The tree's holder, or null without a tree or while its slot is empty.
    [[nodiscard]] static ScreenShareBloc *of(MainBlocsProvider *provider);
    /// Fills the main tree's slot: each tree gets a holder on the session and these services.
    static void install(MainHolderSlots &holderSlots,
                        const SessionContext &session, ScreenShareService &share, ScreenShareDataProvider &server);

private:
    ScreenShareBloc *m_bloc;
};

} // namespace zeph
