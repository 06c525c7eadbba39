#pragma once

#include "app_api/api_bases.h"
#include "app_api/login_dto.h"

#include <qcoro/qcorotask.h>

namespace app_api {

/// Sign-in and sign-out.
class LoginService final : public ApiBaseApp {
public:
    [[nodiscard]] QCoro::Task<ApiResponse> logOut(QString uid, QString signature) const;
    [[nodiscard]] QCoro::Task<ApiResponse> exit(QString uid, QString signature) const;
    /// Sign-in; a "MOBILE_AUTH" body goes out with the operator token under "mobileAuthToken".
    [[nodiscard]] QCoro::Task<ApiResponse> login(LoginDTO dto, bool toastMessage = false) const;
    /// Sign-in with the saved signature, which also travels as the signature header.
    [[nodiscard]] QCoro::Task<ApiResponse> autoLogin(LoginDTO dto, QString savedUid, QString savedSignature,
                                                     bool toastMessage = true) const;
};

} // namespace app_api
