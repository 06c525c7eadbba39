#pragma once

#include <QString>

#include <memory>

namespace zeph {

/// An area as lists show it. Held by shared pointer where a state compares it: two items are
/// the same only when they are the same object, so finding an area again is a new result.
struct AreaVisitedItem {
    QString id;
    QString name;
    QString avatar;
    QString banner;
};

using AreaVisitedItemPtr = std::shared_ptr<const AreaVisitedItem>;

} // namespace zeph
