#include "data/models/model_type.h"

#include "data/models/json_fields.h"

namespace zeph {

ModelType ModelType::fromJson(const json_qt::Json &map)
{
    return ModelType{json_qt::textOr(map, "id"), json_qt::textOr(map, "name"), json_qt::textOr(map, "desc")};
}

} // namespace zeph
