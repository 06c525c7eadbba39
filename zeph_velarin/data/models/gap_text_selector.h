#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace zeph {

/// One slow-mode choice of the channel settings.
struct GapTextSelector {
    QString id;
    qint64 seconds = 0;
    QString label;
    [[nodiscard]] static GapTextSelector fromJson(const json_qt::Json &map);
    friend bool operator==(const GapTextSelector &, const GapTextSelector &) = default;
};

} // namespace zeph
