#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace zeph {

/// One area template offered when creating an area.
struct ModelType {
    QString id;
    QString name;
    QString desc;
    [[nodiscard]] static ModelType fromJson(const json_qt::Json &map);
    friend bool operator==(const ModelType &, const ModelType &) = default;
};

} // namespace zeph
