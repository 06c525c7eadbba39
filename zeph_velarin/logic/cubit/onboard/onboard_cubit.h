#pragma once

#include "bloc/cubit.h"
#include "logic/cubit/onboard/onboard_state.h"

#include <qcoro/qcorotask.h>

namespace zeph {

class AuthDataProvider;

/// The user's progress through the novice guides: loaded from the server once per main window,
/// advanced one step per press and posted back after each step (not awaited).
class OnBoardCubit final : public bloc::Cubit<OnBoardState> {
public:
    /// `identity`: the signed-in user whose progress this is; it outlives the holder.
    explicit OnBoardCubit(const AuthDataProvider &identity, QObject *parent = nullptr);

    /// Loads the progress; an empty stored text starts every guide at step 1, a failed load
    /// leaves everything at 9999 (no guide this run).
    QCoro::Task<> onboardInit();
    /// Advances the page's guide by one step unless it is done, and posts the new progress.
    QCoro::Task<> onboardClick(OnboardPage page);
    /// Moves the page's guide past `step` (to `step` + 1) when it has not got that far, with one
    /// post: a guide that skipped steps whose controls are missing passes them with the one shown.
    QCoro::Task<> onboardPassed(OnboardPage page, int step);
    QCoro::Task<> promptDialogShown();

private:
    const AuthDataProvider &m_identity;
};

} // namespace zeph
