#pragma once

#include "json_qt/json_qt.h"

#include <QString>

#include <stdexcept>

namespace zeph {

/// A pushed body that does not decode into its payload record.
class SocketPayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The common base of every pushed payload record; receivers tell records apart by class
/// (`dynamic_cast`, or `std::dynamic_pointer_cast` on the shared pointers the streams carry).
class SocketPackageObject {
public:
    virtual ~SocketPackageObject() = default;

    /// The record's keys and values, in the record's order.
    [[nodiscard]] virtual json_qt::Json toMap() const = 0;
    /// The JSON text of `toMap`.
    [[nodiscard]] QString toJson() const;
    /// Equal to `toJson`.
    [[nodiscard]] QString toString() const { return toJson(); }

    /// Records compare by their fields; the base has none.
    bool operator==(const SocketPackageObject &) const = default;

protected:
    SocketPackageObject() = default;
    SocketPackageObject(const SocketPackageObject &) = default;
    SocketPackageObject &operator=(const SocketPackageObject &) = default;
};

} // namespace zeph

/// Declares the codec of a payload record: `fromJson`, `fromMap`, `toMap` and value equality.
#define ZEPH_SOCKET_RECORD_CODEC(Record)                                                                              \
    [[nodiscard]] static Record fromJson(const QString &text);                                                         \
    [[nodiscard]] static Record fromMap(const json_qt::Json &map);                                                     \
    [[nodiscard]] json_qt::Json toMap() const override;                                                                \
    bool operator==(const Record &) const = default;
