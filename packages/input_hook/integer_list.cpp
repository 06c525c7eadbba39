#include "input_hook/integer_list.h"

#include <limits>

namespace input_hook {

namespace {

std::optional<int> integerItem(const QVariant &item)
{
    switch (item.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
        return item.toInt();
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::Long: {
        bool ok = false;
        const qlonglong value = item.toLongLong(&ok);
        if (ok && value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
            return int(value);
        }
        return std::nullopt;
    }
    case QMetaType::ULongLong: {
        const qulonglong value = item.toULongLong();
        if (value <= qulonglong(std::numeric_limits<int>::max())) {
            return int(value);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QList<int>> integerList(const QVariant &event, int minimumSize)
{
    if (event.typeId() != QMetaType::QVariantList) {
        return std::nullopt;
    }
    const QVariantList items = event.toList();
    if (items.size() < minimumSize) {
        return std::nullopt;
    }
    QList<int> values;
    values.reserve(items.size());
    for (const QVariant &item : items) {
        const auto value = integerItem(item);
        if (!value) {
            return std::nullopt;
        }
        values.append(*value);
    }
    return values;
}

} // namespace input_hook
