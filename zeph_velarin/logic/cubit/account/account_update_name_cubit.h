#pragma once

#include "bloc/cubit.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace zeph {

class AuthDataProvider;

struct AccountUpdateNameState {
    /// The service accepted a new name.
    bool updated = false;
    /// The typed name has 1 to 10 user-perceived characters.
    bool nameValidated = false;
    bool isVip = false;

    [[nodiscard]] AccountUpdateNameState copyWith(std::optional<bool> updated, std::optional<bool> nameValidated = std::nullopt,
                                                  std::optional<bool> isVip = std::nullopt) const;
    friend bool operator==(const AccountUpdateNameState &, const AccountUpdateNameState &) = default;
};

/// The name dialog's holder: checks the typed name and sends the new one. The same limit holds
/// for members and others.
class AccountUpdateNameCubit final : public bloc::Cubit<AccountUpdateNameState> {
public:
    static constexpr int kNameLimit = 10;

    /// `identity`: who renames; it outlives the holder.
    explicit AccountUpdateNameCubit(const AuthDataProvider &identity, QObject *parent = nullptr);

    void init(bool isVip);
    void addVip();
    void nameEdited(const QString &text);
    /// Sends the name without its trailing white space (the leading kept); a blank name sends
    /// nothing. `updated` follows the service's acceptance; a refusal changes nothing (the
    /// REST layer shows the service's message).
    QCoro::Task<> updateName(QString text);

    /// The name as it is sent: trailing white space removed.
    [[nodiscard]] static QString withoutTrailingSpace(const QString &text);

private:
    const AuthDataProvider &m_identity;
};

} // namespace zeph
