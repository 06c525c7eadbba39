#pragma once

#include "json_qt/json_qt.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace http_api {

using json_qt::Json;

/// The kind of "data" a method expects; anything else fails the decoding.
enum class DataKind { any, map, textMap, list, boolean, text };

/// The envelope could not be decoded (not JSON, a member of the wrong kind, data of the wrong kind).
class EnvelopeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One decoded server envelope {data, status, message, error, code}.
struct ResultInfoVO {
    std::optional<Json> data;
    QString message;
    QString error;
    bool status = false;
    QString code;

    /// Throws EnvelopeError. A null or missing "data" is absent.
    [[nodiscard]] static ResultInfoVO fromJsonStr(const QString &text, DataKind kind);
    [[nodiscard]] Json toJson() const;
};

} // namespace http_api
