#pragma once

#include <QString>

namespace ui {

/// Asset files are compiled into the program as a Qt resource under their asset path
/// ("assets/vectors/hint.svg" is ":/assets/vectors/hint.svg"); the app and the tests load them
/// the same way.
class AssetPaths {
public:
    [[nodiscard]] static QString resolve(const QString &assetPath);
    [[nodiscard]] static bool exists(const QString &assetPath);
    /// Whether the path names a vector file (its last four characters are ".svg").
    [[nodiscard]] static bool isSvg(const QString &assetPath);
    /// Sibling file names of the state variants: "a.svg" gives "a.svg.hovering.svg".
    [[nodiscard]] static QString hovering(const QString &assetPath);
    [[nodiscard]] static QString pressed(const QString &assetPath);
};

} // namespace ui
