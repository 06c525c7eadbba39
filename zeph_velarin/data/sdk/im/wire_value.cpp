#include "data/sdk/im/wire_value.h"

namespace zeph {

namespace {
constexpr int kDescribeLimit = 400;
}

QString WireValue::describe() const
{
    QString out;
    if (isNull()) {
        out = QStringLiteral("null");
    } else if (auto b = asBool()) {
        out = *b ? QStringLiteral("true") : QStringLiteral("false");
    } else if (auto i = asInt()) {
        out = QString::number(*i);
    } else if (auto t = asText()) {
        out = QLatin1Char('"') + *t + QLatin1Char('"');
    } else {
        out = QStringLiteral("[");
        const auto &list = *asList();
        for (size_t i = 0; i < list.size(); ++i) {
            if (i > 0) {
                out += QStringLiteral(", ");
            }
            out += list[i].describe();
            if (out.size() > kDescribeLimit) {
                break;
            }
        }
        out += QLatin1Char(']');
    }
    // Error texts stay short even for a page of messages.
    if (out.size() > kDescribeLimit) {
        out = out.left(kDescribeLimit) + QStringLiteral("…");
    }
    return out;
}

const char *WireValue::kindName() const
{
    switch (value.index()) {
    case 0: return "null";
    case 1: return "bool";
    case 2: return "int";
    case 3: return "text";
    default: return "list";
    }
}

} // namespace zeph
