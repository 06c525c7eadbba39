#pragma once

#include "bloc/state_holder.h"

namespace bloc {

/// A state holder driven by its own methods rather than by events.
template <class State>
class Cubit : public StateHolder<State> {
protected:
    using StateHolder<State>::StateHolder;
};

} // namespace bloc
