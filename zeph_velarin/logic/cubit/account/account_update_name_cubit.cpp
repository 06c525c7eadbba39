#include "logic/cubit/account/account_update_name_cubit.h"

#include "app_api/user_service.h"
#include "constants/text_tools.h"
#include "logic/mixin/bloc_auth_data_mixin.h"

#include <QPointer>

namespace zeph {

AccountUpdateNameState AccountUpdateNameState::copyWith(std::optional<bool> newUpdated, std::optional<bool> newNameValidated,
                                                        std::optional<bool> newIsVip) const
{
    return AccountUpdateNameState{newUpdated.value_or(updated), newNameValidated.value_or(nameValidated), newIsVip.value_or(isVip)};
}

AccountUpdateNameCubit::AccountUpdateNameCubit(const AuthDataProvider &identity, QObject *parent)
    : Cubit(AccountUpdateNameState{}, parent)
    , m_identity(identity)
{
}

void AccountUpdateNameCubit::init(bool isVip)
{
    if (isVip) {
        emitState(state().copyWith(std::nullopt, std::nullopt, true));
    }
}

void AccountUpdateNameCubit::addVip()
{
    emitState(state().copyWith(std::nullopt, std::nullopt, true));
}

void AccountUpdateNameCubit::nameEdited(const QString &text)
{
    const int length = CharsetTool::charLength(text);
    emitState(state().copyWith(std::nullopt, length >= 1 && length <= kNameLimit));
}

QString AccountUpdateNameCubit::withoutTrailingSpace(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.left(end);
}

QCoro::Task<> AccountUpdateNameCubit::updateName(QString text)
{
    const QString name = withoutTrailingSpace(text);
    if (name.isEmpty()) {
        co_return;
    }
    QPointer<AccountUpdateNameCubit> self(this);
    auto sending = app_api::UserService().setUserName(name, BlocAuthDataMixin::uid(m_identity), BlocAuthDataMixin::signature(m_identity));
    const http_api::ApiResponse answer = co_await std::move(sending);
    if (!self || self->isClosed()) {
        co_return;
    }
    if (answer.status) {
        self->emitState(self->state().copyWith(true));
    }
}

} // namespace zeph
