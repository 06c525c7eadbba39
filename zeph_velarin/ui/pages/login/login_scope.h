#pragma once

#include <QString>

namespace ui {
class CapsLockSource;
}

namespace zeph {

class AuthBloc;
class ImageSource;
class Login2Bloc;
class UserSource;

/// What every piece of the login window reads: the two state holders, the caps-lock state and
/// the address of the service's web site (a setting).
struct LoginScope {
    AuthBloc &auth;
    Login2Bloc &session;
    ui::CapsLockSource *capsLock = nullptr;
    QString siteUrl;
    /// What the signed-in user's avatar shows from.
    UserSource &users;
    ImageSource &images;

    /// The switch "ZEPH_DEV_SITE_URL", or the service's public site.
    [[nodiscard]] static QString defaultSiteUrl();
};

} // namespace zeph
