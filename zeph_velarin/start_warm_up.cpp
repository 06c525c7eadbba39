#include "start_warm_up.h"

#include "app_theme/app_fonts.h"
#include "uikit/text_and_icons/asset_paths.h"

#include <QFont>
#include <QFontMetrics>
#include <QIcon>
#include <QImageReader>
#include <QSqlDatabase>

namespace zeph {

void warmUpBeforeWindow()
{
    {
        // Loads the driver plugin and the SQLite library; the store opens its own connection.
        const QString name = QStringLiteral("start-warm-up");
        {
            const QSqlDatabase warm = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            Q_UNUSED(warm);
        }
        QSqlDatabase::removeDatabase(name);
    }
    app_theme::AppFonts::ensureRegistered();
    // Measuring a line opens and parses the font files of each weight (the CJK collections are
    // large); the glyph caches they leave are the ones the login window draws from.
    const QString sample = QStringLiteral("Wendro 一起聊天 一起开黑 手机号码 验证码 0123456789");
    for (const QFont::Weight weight : {QFont::Normal, QFont::Medium, QFont::Bold}) {
        QFont font;
        font.setFamilies(app_theme::AppFonts::families());
        font.setWeight(weight);
        font.setPixelSize(14);
        (void)QFontMetrics(font).horizontalAdvance(sample);
    }
    // The icon engine and image format plugins load on their first use; the login window's
    // logo is a vector through the icon engine and its pictures are WebP.
    (void)QIcon(ui::AssetPaths::resolve(QStringLiteral("assets/vectors/logo_small.svg"))).pixmap(QSize(16, 16));
    (void)QImageReader(ui::AssetPaths::resolve(QStringLiteral("assets/rasters/logging_in.webp"))).size();
}

} // namespace zeph
