#pragma once

#include "json_qt/json_qt.h"

#include <QString>

namespace zeph {

enum class DiscoverBannerType { big, small };

/// One public area on the discovery page.
struct DiscoverListItem {
    QString area;
    QString name;
    QString banner;
    QString code;
    qint64 livingPersonNum = 0;
    QString carousel;
    QString avatar;
    QString desc;

    [[nodiscard]] static DiscoverListItem fromMap(const json_qt::Json &map);
    [[nodiscard]] json_qt::Json toMap() const;
    [[nodiscard]] QString toJson() const { return json_qt::dump(toMap()); }
    /// Digits grouped by three with "," (1,000).
    [[nodiscard]] QString livingPersonNumReadable() const;
    friend bool operator==(const DiscoverListItem &, const DiscoverListItem &) = default;
};

/// Grid layout of the discovery page.
struct DiscoverItemConfig {
    static constexpr int columns = 4;
    static constexpr double mainSpacing = 20;
    static constexpr double crossSpacing = 20;
    [[nodiscard]] static double aspectRatio(double itemWidth) { return itemWidth / 267.0; }
};

} // namespace zeph
