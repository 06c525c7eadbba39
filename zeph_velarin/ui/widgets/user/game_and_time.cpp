#include "ui/widgets/user/game_and_time.h"

#include "ui/widgets/user/info_card_parts.h"

#include "ui/widgets/user/cache_image.h"

#include "ui/widgets/user/info_detail_widget.h"

using app_theme::AppColors;

namespace zeph {

using namespace info_card;

QString GameAndTime::timeString(const QString &gameName, qint64 playTimeMs)
{
    if (gameName.isEmpty()) {
        return {};
    }
    const qint64 minutes = playTimeMs / 60000;
    if (minutes == 0) {
        return QStringLiteral("刚刚开始");
    }
    if (minutes < 60) {
        return QStringLiteral("已经玩了%1分钟").arg(minutes);
    }
    return QStringLiteral("已经玩了%1小时%2分钟").arg(minutes / 60).arg(minutes % 60);
}

GameAndTime::GameAndTime(QString gameName, QString gameIcon, qint64 playTimeMs, bool showTime, bool compact,
                         QWidget *parent, ImageSource &images)
    : QWidget(parent)
{
    const int icon = compact ? 48 : 60;
    if (!gameIcon.isEmpty()) {
        CacheImageProps props;
        props.source = gameIcon + QStringLiteral("/gameIcon");
        props.type = ImageCacheType::gameIcon();
        props.width = icon;
        props.height = icon;
        props.fit = ui::BoxFit::cover;
        props.clipRadius = 2;
        new CacheImage(std::move(props), this, images);
    } else {
        const bool failed = gameName.isEmpty();
        new AssetPicture(failed ? QStringLiteral("assets/rasters/handShakeFail.png") : QStringLiteral("assets/rasters/handShake.png"),
                         QSize(icon, icon), [failed](QPainter &p, const QRectF &box) { paintHandShake(p, box, failed); },
                         this);
    }
    const int left = icon + (compact ? 9 : 10);
    const qreal small = compact ? 12 : 14;
    auto *title = text(this, FixedTextProps{
                                 .text = gameName.isEmpty() ? QStringLiteral("未检测到任何游戏") : gameName,
                                 .style = AppTextStyle::of(16, compact ? 700 : 400, AppColors::textStandard),
                                 .width = 196.0, .maxLines = 1});
    QWidget *second = nullptr;
    const int gap = compact ? 6 : 4;
    if (showTime) {
        second = text(this, FixedTextProps{.text = timeString(gameName, playTimeMs),
                                           .style = AppTextStyle::of(small, std::nullopt, AppColors::gameText), .width = 196.0, .maxLines = 1});
    } else {
        second = text(this, FixedTextProps{
                                .text = gameName.isEmpty() ? QStringLiteral("没看到你的游戏？可以在下方手动添加一个！")
                                                           : QStringLiteral("正在游戏中"),
                                .style = AppTextStyle::of(small, std::nullopt, gameName.isEmpty() ? AppColors::textSecondary : AppColors::gameText),
                                .width = 196.0, .maxLines = 1});
    }
    const int extra = showTime ? 0 : 4;
    const int column = title->height() + gap + extra + second->height();
    const int top = std::max(0, (icon - column) / 2);
    title->move(left, top);
    second->move(left, top + title->height() + gap + extra);
    setFixedSize(left + 196, icon);
}

} // namespace zeph
