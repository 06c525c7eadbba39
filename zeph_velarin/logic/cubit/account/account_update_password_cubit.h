#pragma once

#include "bloc/cubit.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

class AuthDataProvider;

struct AccountUpdatePasswordState {
    /// The service accepted the new password.
    bool updated = false;
    /// Both entries are filled, equal and not weak.
    bool enabledUpdatePassword = false;
    bool firstPasswordError = false;
    bool secondPasswordError = false;
    QString firstPasswordErrorMessage;
    QString secondPasswordErrorMessage;

    struct Changes {
        std::optional<bool> updated;
        std::optional<bool> enabledUpdatePassword;
        std::optional<bool> firstPasswordError;
        std::optional<bool> secondPasswordError;
        std::optional<QString> firstPasswordErrorMessage;
        std::optional<QString> secondPasswordErrorMessage;
    };
    [[nodiscard]] AccountUpdatePasswordState copyWith(const Changes &changes) const;
    friend bool operator==(const AccountUpdatePasswordState &, const AccountUpdatePasswordState &) = default;
};

/// The new-password step's holder: checks the two entries and sends the password with the SMS
/// code the first step verified. Weak or unequal passwords never reach the service.
class AccountUpdatePasswordCubit final : public bloc::Cubit<AccountUpdatePasswordState> {
public:
    static inline const QString kNotEqual = QStringLiteral("两次输入的密码不一致");
    static inline const QString kWeak = QStringLiteral("密码不符合要求");
    static inline const QString kEmptyFirst = QStringLiteral("请输入密码");
    static inline const QString kEmptySecond = QStringLiteral("请再次输入你的密码");
    static inline const QString kUpdated = QStringLiteral("修改成功");

    /// `identity`: who changes the password; it outlives the holder.
    explicit AccountUpdatePasswordCubit(const AuthDataProvider &identity, QObject *parent = nullptr);

    void passwordEdited(const QString &first, const QString &second);
    /// Runs when either entry loses the focus; messages it does not set keep their text.
    void onSecondPasswordLostFocus(const QString &first, const QString &second);
    /// The checks in order (the first failing one shows its errors), then the request. A refusal
    /// changes nothing (the REST layer shows the service's message).
    QCoro::Task<> submitPassword(QString first, QString second, QString phone, QString code);

private:
    const AuthDataProvider &m_identity;
};

} // namespace zeph
