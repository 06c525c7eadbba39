#pragma once

namespace app_api {

/// The kind of image an upload address is asked for.
enum class UploadImageType { avatar, banner, areaAvatar, areaBanner, sticker };

} // namespace app_api
