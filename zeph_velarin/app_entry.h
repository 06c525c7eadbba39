#pragma once

#define WENDRO_APP_EXPORT __attribute__((visibility("default")))

extern "C" {
/// The one entry of the application library. The host calls it once, after creating the Qt
/// application and before running its event loop, with its arguments in UTF-8 without the
/// program's own path. Returns 0 when the application started;
/// otherwise the exit code the host should end with.
WENDRO_APP_EXPORT int wendro_app_main(int argc, char **argv);
}
