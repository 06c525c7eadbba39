#include "logic/cubit/account/account_update_phone_cubit.h"

#include "app_api/sms_service.h"
#include "app_api/user_service.h"
#include "constants/text_tools.h"
#include "etc/toast/toast_service.h"
#include "logic/mixin/bloc_auth_data_mixin.h"

#include <QPointer>

namespace zeph {

namespace {

// The server's refusal, or, past the retry limit, when to try again.
QString codeRefusal(const http_api::ApiResponse &answer)
{
    if (answer.data && answer.data->is_object()) {
        const json_qt::Json &data = *answer.data;
        const auto type = data.find("type");
        const auto endTime = data.find("endTime");
        if (type != data.end() && type->is_string() && type->get<std::string>() == "ERROR_RETRY_LIMIT" && endTime != data.end()
            && endTime->is_number_integer()) {
            return IntTool::waitAfterEndTime(endTime->get<qint64>());
        }
    }
    return answer.message;
}

} // namespace

AccountUpdatePhoneState AccountUpdatePhoneState::copyWith(const Changes &changes) const
{
    return AccountUpdatePhoneState{changes.updated.value_or(updated),
                                   changes.phone.value_or(phone),
                                   changes.enableUpdatePhone.value_or(enableUpdatePhone),
                                   changes.isPhoneInputError.value_or(isPhoneInputError),
                                   changes.isCodeInputError.value_or(isCodeInputError),
                                   changes.codeInputErrorMessage.value_or(codeInputErrorMessage),
                                   changes.phoneInputErrorMessage.value_or(phoneInputErrorMessage)};
}

AccountUpdatePhoneCubit::AccountUpdatePhoneCubit(const AuthDataProvider &identity, QObject *parent)
    : Cubit(AccountUpdatePhoneState{}, parent)
    , m_identity(identity)
{
}

bool AccountUpdatePhoneCubit::checkPhone(const QString &phone)
{
    if (phone.isEmpty()) {
        emitState(state().copyWith({.isPhoneInputError = true, .phoneInputErrorMessage = kEmptyPhone}));
        return false;
    }
    if (PhoneExtension::isChinaPhoneIllegal(phone)) {
        emitState(state().copyWith({.isPhoneInputError = true, .phoneInputErrorMessage = kBadPhone}));
        return false;
    }
    return true;
}

void AccountUpdatePhoneCubit::phoneOrCodeEdited(const QString &phone, const QString &code)
{
    emitState(state().copyWith({.enableUpdatePhone = !phone.isEmpty() && !code.isEmpty()}));
}

void AccountUpdatePhoneCubit::onPhoneFocusLost(const QString &phone)
{
    if (!phone.isEmpty() && PhoneExtension::isChinaPhoneIllegal(phone)) {
        emitState(state().copyWith({.isPhoneInputError = true, .phoneInputErrorMessage = kBadPhone}));
    } else {
        emitState(state().copyWith({.isPhoneInputError = false}));
    }
}

void AccountUpdatePhoneCubit::resetSmsCodeInputStatus()
{
    emitState(state().copyWith({.isCodeInputError = false, .codeInputErrorMessage = QString()}));
}

QCoro::Task<> AccountUpdatePhoneCubit::onUpdatePhone(QString code, QString phone)
{
    if (!checkPhone(phone)) {
        co_return;
    }
    QPointer<AccountUpdatePhoneCubit> self(this);
    const QString uid = BlocAuthDataMixin::uid(m_identity);
    const QString signature = BlocAuthDataMixin::signature(m_identity);
    auto verifying = app_api::SmsService().verifySmsCode(phone, code, uid, signature);
    const http_api::ApiResponse verified = co_await std::move(verifying);
    if (!self || self->isClosed()) {
        co_return;
    }
    if (!verified.status) {
        self->emitState(self->state().copyWith({.isCodeInputError = true, .codeInputErrorMessage = codeRefusal(verified)}));
        co_return;
    }
    auto changing = app_api::UserService().setPhone(phone, code, uid, signature);
    const http_api::ApiResponse changed = co_await std::move(changing);
    if (!self || self->isClosed()) {
        co_return;
    }
    if (!changed.status) {
        self->emitState(self->state().copyWith({.isPhoneInputError = true, .phoneInputErrorMessage = changed.message}));
        co_return;
    }
    ToastService::success(changed.message.isEmpty() ? QStringLiteral("修改成功") : changed.message);
    self->emitState(self->state().copyWith({.updated = true, .phone = phone, .isPhoneInputError = false, .isCodeInputError = false}));
}

} // namespace zeph
