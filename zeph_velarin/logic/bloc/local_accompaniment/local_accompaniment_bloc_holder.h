#pragma once

#include "logic/bloc/local_accompaniment/local_accompaniment_bloc.h"
#include "logic/provider/local_accompaniment_holder.h"

namespace zeph {

class MainHolderSlots;

/// The main window's local accompaniment: owns the `LocalAccompanimentBloc`, sends its Init and
/// turns the tree's stop into its event.
class LocalAccompanimentBlocHolder final : public LocalAccompanimentHolder {
    Q_OBJECT

public:
    explicit LocalAccompanimentBlocHolder(QObject *parent, LocalAccompanimentBloc::Services services = {});

    [[nodiscard]] LocalAccompanimentBloc *bloc() { return m_bloc; }
    void start() override;
    void close() override;
    void stopSystemAudioLoopback() override;

private:
    LocalAccompanimentBloc *m_bloc;
};

/// The full holder behind the tree's accompaniment row; null for stand-ins.
[[nodiscard]] LocalAccompanimentBloc *localAccompanimentBlocOf(LocalAccompanimentHolder *holder);

/// Fills the tree's accompaniment row with a `LocalAccompanimentBlocHolder` over the process's
/// program list, engine and user store.
void fillLocalAccompanimentSlot(MainHolderSlots &holderSlots);

} // namespace zeph
