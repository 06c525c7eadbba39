#pragma once

#include "json_qt/json_qt.h"

#include <QString>

#include <optional>

namespace zeph {

/// The picture of one sticker.
struct Sticker {
    QString id;
    QString url;
    QString localPath;
    bool animated = false;

    /// {"messageType": "sticker", "id", "url", "animated"}.
    [[nodiscard]] json_qt::Json toMap() const;
    [[nodiscard]] QString toJson() const;
    /// From the REST sticker list: "id" (any type, as text), "file", "animated".
    [[nodiscard]] static Sticker fromRestMap(const json_qt::Json &map, const QString &localPath = {});
    friend bool operator==(const Sticker &, const Sticker &) = default;
};

} // namespace zeph
