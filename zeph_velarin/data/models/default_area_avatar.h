#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace zeph {

/// A default avatar the create-area holder offers: its address and its local path.
struct DefaultAreaAvatar {
    QString url;
    QString path;

    /// "url" and "path"; a value that is not a text becomes "".
    [[nodiscard]] static DefaultAreaAvatar fromJson(const json_qt::Json &map);
    friend bool operator==(const DefaultAreaAvatar &, const DefaultAreaAvatar &) = default;
};

} // namespace zeph
