#pragma once

#include "bloc/cubit.h"

namespace zeph {

struct SignOutState {
    /// The user ticked the deletion agreement.
    bool agreed = false;
    friend bool operator==(const SignOutState &, const SignOutState &) = default;
};

/// The deletion dialog's holder: whether the agreement is ticked. One per opening, so every
/// opening starts unticked.
class SignOutCubit final : public bloc::Cubit<SignOutState> {
public:
    explicit SignOutCubit(QObject *parent = nullptr) : Cubit(SignOutState{}, parent) {}

    void signOutChangeAgree(bool value) { emitState(SignOutState{value}); }
};

} // namespace zeph
