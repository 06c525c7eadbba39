#include "uikit/text_and_icons/asset_paths.h"

#include <QFile>
#include <QFileInfo>

namespace ui {
namespace {

QString variant(const QString &path, const QString &state)
{
    const QString suffix = QFileInfo(path).suffix();
    return path + QLatin1Char('.') + state + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

} // namespace

QString AssetPaths::resolve(const QString &assetPath)
{
    if (assetPath.startsWith(QLatin1Char(':')) || assetPath.startsWith(QLatin1Char('/'))) {
        return assetPath;
    }
    return QStringLiteral(":/") + assetPath;
}

bool AssetPaths::exists(const QString &assetPath)
{
    return QFile::exists(resolve(assetPath));
}

bool AssetPaths::isSvg(const QString &assetPath)
{
    return assetPath.endsWith(QStringLiteral(".svg"));
}

QString AssetPaths::hovering(const QString &assetPath)
{
    return variant(assetPath, QStringLiteral("hovering"));
}

QString AssetPaths::pressed(const QString &assetPath)
{
    return variant(assetPath, QStringLiteral("pressed"));
}

} // namespace ui
