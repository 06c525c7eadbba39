#pragma once

#include "logic/provider/main_holder.h"

namespace zeph {

class MainBlocsProvider;
class TopMessageBloc;

/// The main tree's pinned-message row: the window's one `TopMessageBloc`, started with
/// `TopMessagesInitial` and closed with the route.
class TopMessageHolder final : public MainHolder {
    Q_OBJECT

public:
    /// `bloc` null: a holder of its own on the application's engine.
    explicit TopMessageHolder(QObject *parent, TopMessageBloc *bloc = nullptr);

    void start() override;
    void close() override;
    [[nodiscard]] TopMessageBloc &bloc() const { return *m_bloc; }

    /// The tree's holder, or null without a tree or while its slot is empty.
    [[nodiscard]] static TopMessageBloc *of(const QWidget *view);
    [[nodiscard]] static TopMessageBloc *of(MainBlocsProvider *provider);

    /// Fills the main tree's slot with this holder.
    static void install();

private:
    TopMessageBloc *m_bloc;
};

} // namespace zeph
