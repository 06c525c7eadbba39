#include "data/models/gap_text_selector.h"

#include "data/models/json_fields.h"

namespace zeph {

GapTextSelector GapTextSelector::fromJson(const json_qt::Json &map)
{
    return GapTextSelector{json_qt::textOr(map, "id"), json_qt::intOr(map, "seconds"), json_qt::textOr(map, "label")};
}

} // namespace zeph
