#pragma once

#include <QString>

namespace zeph {

/// One entry of the emoji catalogue.
struct Emoji {
    QString name;      ///< the Chinese name
    QString character; ///< the text of its one code point
    QString index;     ///< sort key, as text
    friend bool operator==(const Emoji &, const Emoji &) = default;
};

} // namespace zeph
