#include "data/models/default_area_avatar.h"

namespace zeph {

DefaultAreaAvatar DefaultAreaAvatar::fromJson(const json_qt::Json &map)
{
    return {json_qt::textOr(map, "url"), json_qt::textOr(map, "path")};
}

} // namespace zeph
