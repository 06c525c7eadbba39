#include "logic/cubit/account/account_update_password_cubit.h"

#include "app_api/user_service.h"
#include "constants/text_tools.h"
#include "etc/toast/toast_service.h"
#include "logic/mixin/bloc_auth_data_mixin.h"

#include <QPointer>

namespace zeph {

AccountUpdatePasswordState AccountUpdatePasswordState::copyWith(const Changes &changes) const
{
    return AccountUpdatePasswordState{changes.updated.value_or(updated),
                                      changes.enabledUpdatePassword.value_or(enabledUpdatePassword),
                                      changes.firstPasswordError.value_or(firstPasswordError),
                                      changes.secondPasswordError.value_or(secondPasswordError),
                                      changes.firstPasswordErrorMessage.value_or(firstPasswordErrorMessage),
                                      changes.secondPasswordErrorMessage.value_or(secondPasswordErrorMessage)};
}

AccountUpdatePasswordCubit::AccountUpdatePasswordCubit(const AuthDataProvider &identity, QObject *parent)
    : Cubit(AccountUpdatePasswordState{}, parent)
    , m_identity(identity)
{
}

void AccountUpdatePasswordCubit::passwordEdited(const QString &first, const QString &second)
{
    const bool enabled = !first.isEmpty() && !second.isEmpty() && first == second && !PasswordExtension::isWeakPassword(first);
    emitState(state().copyWith({.enabledUpdatePassword = enabled}));
}

void AccountUpdatePasswordCubit::onSecondPasswordLostFocus(const QString &first, const QString &second)
{
    using Changes = AccountUpdatePasswordState::Changes;
    if (first.isEmpty()) {
        if (second.isEmpty()) {
            emitState(state().copyWith({.firstPasswordError = false, .secondPasswordError = false}));
        } else {
            emitState(state().copyWith({.firstPasswordError = false, .secondPasswordError = true, .secondPasswordErrorMessage = kNotEqual}));
        }
        return;
    }
    Changes changes;
    if (PasswordExtension::isWeakPassword(first)) {
        changes.firstPasswordError = true;
        changes.firstPasswordErrorMessage = kWeak;
    } else {
        changes.firstPasswordError = false;
    }
    if (!second.isEmpty() && second != first) {
        changes.secondPasswordError = true;
        changes.secondPasswordErrorMessage = kNotEqual;
    } else {
        changes.secondPasswordError = false;
    }
    emitState(state().copyWith(changes));
}

QCoro::Task<> AccountUpdatePasswordCubit::submitPassword(QString first, QString second, QString phone, QString code)
{
    if (first.isEmpty()) {
        emitState(state().copyWith({.firstPasswordError = true, .secondPasswordError = false, .firstPasswordErrorMessage = kEmptyFirst}));
        co_return;
    }
    if (PasswordExtension::isWeakPassword(first)) {
        emitState(state().copyWith({.firstPasswordError = true, .secondPasswordError = false, .firstPasswordErrorMessage = kWeak}));
        co_return;
    }
    if (second.isEmpty()) {
        emitState(state().copyWith({.firstPasswordError = false, .secondPasswordError = true, .secondPasswordErrorMessage = kEmptySecond}));
        co_return;
    }
    if (first != second) {
        emitState(state().copyWith({.firstPasswordError = false, .secondPasswordError = true, .secondPasswordErrorMessage = kNotEqual}));
        co_return;
    }
    QPointer<AccountUpdatePasswordCubit> self(this);
    auto sending = app_api::UserService().setPassword(first, code, phone, BlocAuthDataMixin::uid(m_identity),
                                                      BlocAuthDataMixin::signature(m_identity));
    const http_api::ApiResponse answer = co_await std::move(sending);
    if (!self || self->isClosed()) {
        co_return;
    }
    if (answer.status) {
        self->emitState(self->state().copyWith({.updated = true}));
        ToastService::info(kUpdated);
    }
}

} // namespace zeph
