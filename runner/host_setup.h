#pragma once

#include <QByteArray>
#include <QList>
#include <QProcessEnvironment>
#include <QString>

namespace runner {

/// The window class each host program names its single instance after: a client started while
/// the installer runs does not take the installer for a running client.
inline constexpr const char *kClientWindowClass = "ZEPH_VELARIM_RUNNER_WIN32_WINDOW";
inline constexpr const char *kInstallerWindowClass = "WENDRO_INSTALLER_RUNNER_WIN32_WINDOW";

/// The host's arguments for the application: UTF-8, without the program's own path. An
/// argument that is not valid text in the system encoding arrives as an empty text.
[[nodiscard]] QList<QByteArray> applicationArguments(int argc, char **argv);

/// The Qt platform to ask for before the application starts: "xcb" under a Wayland session
/// that also offers an X display (the global input hooks and window placement need X), unless
/// the user chose a platform; else empty (Qt's own choice).
[[nodiscard]] QByteArray preferredPlatform(const QProcessEnvironment &environment);

/// Sets QT_QPA_PLATFORM to `preferredPlatform` when that is not empty.
void choosePlatform();

} // namespace runner
