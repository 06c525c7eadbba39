#pragma once

#include <QString>

namespace zeph {

/// One pushed socket packet in application form: its type code and its JSON text.
struct BaseEvent {
    int code = 0;
    QString data;
    friend bool operator==(const BaseEvent &, const BaseEvent &) = default;
};

} // namespace zeph
