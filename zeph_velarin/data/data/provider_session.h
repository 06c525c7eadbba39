#pragma once

#include <QString>

#include <functional>

namespace zeph {

/// The steps of sign-in and sign-out that belong to other subsystems; each may stay empty.
struct ProviderSessionHooks {
    /// Sign-in, after the user store has the user: the window service loads its settings.
    std::function<void()> loadWindowSettings;
    /// Sign-in, just before the unsent-text and last-send-time providers are cleared.
    std::function<void()> clearTextDrafts;
    /// Sign-in, after the providers: screen sharing, error reporting user, engines, ...
    std::function<void()> afterProviders;
    /// Sign-out, after the user store let go of the user: the real-time engine logs out.
    std::function<void()> rtcLogout;
    /// Sign-out by choice only, just before the invitation caches and the account settings are
    /// reset.
    std::function<void()> resetOnChosenSignOut;
};

enum class SignOutReason { byChoice, takenOver };

/// The provider part of signing in and out, in the one order every provider relies on. The
/// sign-in state holder is its only caller.
class ProviderSession {
public:
    /// Identity, user store, window settings, voice members, current voice channel, drafts and
    /// send times, last text channels, then the playback volumes start loading (not awaited).
    static void signIn(const QString &uid, const QString &signature, const ProviderSessionHooks &hooks = {});
    /// A waiting volume save is written for the leaving user, then the user store, the
    /// real-time engine and the identity let go; a chosen sign-out also resets invitations
    /// and account settings.
    static void signOut(SignOutReason reason, const ProviderSessionHooks &hooks = {});
    /// Invitation details and account settings back to their defaults (what a chosen sign-out
    /// resets), for callers that end a session another way.
    static void resetAccountState();
};

} // namespace zeph
