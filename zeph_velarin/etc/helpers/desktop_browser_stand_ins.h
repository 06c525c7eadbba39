#pragma once

// Services the browser build has and the desktop answers without doing anything.

namespace zeph {

namespace BrowserMediaService {
/// The desktop needs no microphone permission request.
[[nodiscard]] inline bool checkAudioPermission() { return true; }
} // namespace BrowserMediaService

/// No behaviour on the desktop.
class UrlParametersService {
public:
    [[nodiscard]] static UrlParametersService &instance()
    {
        static UrlParametersService service;
        return service;
    }

private:
    UrlParametersService() = default;
};

} // namespace zeph
