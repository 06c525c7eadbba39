#pragma once

#include "logic/provider/main_holder.h"

namespace zeph {

class MainHolderSlots;
class ImRepository;
class MainBlocsProvider;
class TopMessageBloc;

/// The main tree's pinned-message row: the window's one `TopMessageBloc`, started with
/// `TopMessagesInitial` and closed with the route.
class TopMessageHolder final : public MainHolder {
    Q_OBJECT

public:
    /// A holder of its own on `repository`.
    TopMessageHolder(QObject *parent, ImRepository &repository);

    void start() override;
    void close() override;
    [[nodiscard]] TopMessageBloc &bloc() const { return *m_bloc; }

    /// The tree's holder, or null without a tree or while its slot is empty.
    [[nodiscard]] static TopMessageBloc *of(MainBlocsProvider *provider);

    /// Fills the main tree's slot with this holder on `repository`.
    static void install(MainHolderSlots &holderSlots, ImRepository &repository);

private:
    TopMessageBloc *m_bloc;
};

} // namespace zeph
