#pragma once

#include "bloc/cubit.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

class AuthDataProvider;

struct AccountUpdatePhoneState {
    /// The service moved the account to `phone`.
    bool updated = false;
    QString phone;
    /// Both the number and the code are filled in.
    bool enableUpdatePhone = false;
    bool isPhoneInputError = false;
    bool isCodeInputError = false;
    QString codeInputErrorMessage;
    QString phoneInputErrorMessage;

    struct Changes {
        std::optional<bool> updated;
        std::optional<QString> phone;
        std::optional<bool> enableUpdatePhone;
        std::optional<bool> isPhoneInputError;
        std::optional<bool> isCodeInputError;
        std::optional<QString> codeInputErrorMessage;
        std::optional<QString> phoneInputErrorMessage;
    };
    [[nodiscard]] AccountUpdatePhoneState copyWith(const Changes &changes) const;
    /// The new number does not count: states differing only in it are the same.
    friend bool operator==(const AccountUpdatePhoneState &a, const AccountUpdatePhoneState &b)
    {
        return a.updated == b.updated && a.enableUpdatePhone == b.enableUpdatePhone && a.isPhoneInputError == b.isPhoneInputError
            && a.isCodeInputError == b.isCodeInputError && a.codeInputErrorMessage == b.codeInputErrorMessage
            && a.phoneInputErrorMessage == b.phoneInputErrorMessage;
    }
};

/// The new-number step's holder: checks the number, has the service verify the code sent to it,
/// then moves the account to it. A malformed number never reaches the service.
class AccountUpdatePhoneCubit final : public bloc::Cubit<AccountUpdatePhoneState> {
public:
    static inline const QString kEmptyPhone = QStringLiteral("请输入手机号");
    static inline const QString kBadPhone = QStringLiteral("请输入正确的手机号");

    /// `identity`: whose number changes; it outlives the holder.
    explicit AccountUpdatePhoneCubit(const AuthDataProvider &identity, QObject *parent = nullptr);

    /// True when the number may be sent; otherwise marks it wrong with the reason.
    bool checkPhone(const QString &phone);
    void phoneOrCodeEdited(const QString &phone, const QString &code);
    /// A wrong mark goes only here (or on success); its message keeps its text.
    void onPhoneFocusLost(const QString &phone);
    void resetSmsCodeInputStatus();
    /// The code check for the new number, then the change; each refusal marks its field.
    QCoro::Task<> onUpdatePhone(QString code, QString phone);

private:
    const AuthDataProvider &m_identity;
};

} // namespace zeph
