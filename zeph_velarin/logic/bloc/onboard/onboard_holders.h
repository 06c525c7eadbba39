#pragma once

#include "logic/bloc/create_area/create_area_bloc.h"
#include "logic/bloc/my_areas_code/my_areas_code_bloc.h"

#include "bloc/bloc.h"
#include "bloc/cubit.h"

#include <QList>
#include <QString>

#include <chrono>
#include <optional>
#include <variant>

namespace zeph {

class AuthDataProvider;

// The first-run pages' own state holders: the profile name and avatar, and the inviter's code.
// Creating an area and finding one by its code are the main window's holders, included here.

struct AvatarAndNameUpdateInitial {
    QString name;
    QString avatarPath;
    qint64 timestamp = 0;
    QString wxAvatar;
    QString wxNickName;
    bool forBindingView = false;

    /// A trimmed name that is not empty and at most 10 user-perceived characters.
    [[nodiscard]] bool canSave() const;
    friend bool operator==(const AvatarAndNameUpdateInitial &, const AvatarAndNameUpdateInitial &) = default;
};

class AvatarAndNameUpdateCubit final : public bloc::Cubit<AvatarAndNameUpdateInitial> {
public:
    static constexpr int kNameLimit = 10;
    AvatarAndNameUpdateCubit(AuthDataProvider &auth, AvatarAndNameUpdateInitial initial, QObject *parent = nullptr);

    /// Loads the profile: the saved name, else the WeChat nickname; the saved avatar, else the
    /// WeChat picture.
    QCoro::Task<> onAvatarAndNameUpdate();
    void onAvatarAndNameUpdateChangeName(const QString &name);
    /// Whether the service accepted the name.
    QCoro::Task<bool> onNameSubmit();

private:
    AuthDataProvider &m_auth;
};

/// Submits an inviter's code; the answer's toast shows this long after it arrives, once the
/// first-run pages have moved on. Changes no state.
inline constexpr std::chrono::milliseconds kDelayedInvitationToast{5000};
QCoro::Task<> onDelayedInvitationCodeSubmit(QString code, QString uid, QString signature);

} // namespace zeph
