#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <cstddef>
#include <cstdint>

namespace input_hook::testing {

/// Turns fuzz bytes into a codec value the way a misbehaving native side might send it: a
/// list whose items are integers of several widths, fractions, texts, booleans, nulls and
/// nested lists, or (first byte odd) a value that is not a list at all.
inline QVariant fuzzValue(const uint8_t *data, size_t size, int depth = 0)
{
    if (size == 0) {
        return {};
    }
    if ((data[0] & 1) != 0 && depth == 0 && data[0] > 200) {
        return QString::fromLatin1(reinterpret_cast<const char *>(data), int(size));
    }
    QVariantList items;
    for (size_t i = 1; i + 1 < size; i += 2) {
        const int value = int(data[i + 1]) - 64;
        switch (data[i] % 8) {
        case 0:
        case 1:
        case 2: items.append(value); break;
        case 3: items.append(qlonglong(value) << 40); break;
        case 4: items.append(value + 0.5); break;
        case 5: items.append(QString::number(value)); break;
        case 6: items.append(value % 2 == 0); break;
        default:
            items.append(depth < 2 ? fuzzValue(data + i, size - i < 8 ? size - i : 8, depth + 1) : QVariant());
            break;
        }
    }
    return items;
}

} // namespace input_hook::testing
