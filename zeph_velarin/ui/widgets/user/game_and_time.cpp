#include "ui/widgets/user/game_and_time.h"

#include "ui/widgets/user/info_detail_widget.h"

#include "ui/text_and_icons/asset_paths.h"
#include "ui/boxed_rows/boxed_icon.h"
#include "ui/text_and_icons/fixed_text.h"
#include "ui/tooltips/tooltip_wrapper.h"
#include "ui/widgets/user/cache_image.h"
#include "ui/widgets/user/user_avatar.h"
#include "app_theme/app_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

using app_theme::AppColors;

namespace zeph {

namespace {

using app_theme::AppTextStyle;
using ui::FixedText;
using ui::FixedTextProps;

FixedText *text(QWidget *parent, FixedTextProps props)
{
    auto *view = new FixedText(std::move(props), parent);
    view->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    view->adjustSize();
    return view;
}

/// A picture asset, or a painted stand-in while the asset is not part of the build.
class AssetPicture final : public QWidget {
public:
    AssetPicture(QString asset, QSize size, std::function<void(QPainter &, const QRectF &)> fallback, QWidget *parent)
        : QWidget(parent)
        , m_asset(std::move(asset))
        , m_fallback(std::move(fallback))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (ui::AssetPaths::exists(m_asset)) {
            if (ui::AssetPaths::isSvg(m_asset)) {
                QSvgRenderer(ui::AssetPaths::resolve(m_asset)).render(&painter, QRectF(rect()));
            } else {
                painter.drawImage(QRectF(rect()), QImage(ui::AssetPaths::resolve(m_asset)));
            }
        } else if (m_fallback) {
            m_fallback(painter, QRectF(rect()));
        }
    }

private:
    QString m_asset;
    std::function<void(QPainter &, const QRectF &)> m_fallback;
};

void paintVipBadge(QPainter &painter, const QRectF &box)
{
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(AppColors::memberName));
    gradient.setColorAt(1, QColor::fromRgba(AppColors::gameText));
    const QRectF pill = box.adjusted(34, 8, -10, -8);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    FixedText::paint(painter, pill,
                     FixedTextProps{.text = QStringLiteral("VIP"),
                                    .style = AppTextStyle::of(16, 700, AppColors::vipBadgeText),
                                    .width = pill.width(), .height = pill.height(), .centred = true});
}

void paintDefaultBanner(QPainter &painter, const QRectF &box)
{
    QPainterPath clip;
    clip.addRoundedRect(box, 10, 10);
    painter.setClipPath(clip);
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(AppColors::cardBannerTop));
    gradient.setColorAt(1, QColor::fromRgba(AppColors::cardBannerBottom));
    painter.fillRect(box, gradient);
}

void paintHandShake(QPainter &painter, const QRectF &box, bool failed)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(failed ? AppColors::raised : AppColors::cardBadge));
    painter.drawRoundedRect(box, 6, 6);
}

/// The "change picture" mask of the editable card: black at 70 % with a camera in the middle.
class UpdateImageMask final : public QWidget {
public:
    UpdateImageMask(QSize size, qreal radius, bool topCornersOnly, QString icon)
        : m_radius(radius)
        , m_topOnly(topCornersOnly)
        , m_icon(std::move(icon))
    {
        setFixedSize(size);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        const QRectF box(rect());
        shape.addRoundedRect(box, m_radius, m_radius);
        if (m_topOnly) {
            shape.addRect(box.adjusted(0, box.height() / 2, 0, 0));
            shape.setFillRule(Qt::WindingFill);
        }
        painter.fillPath(shape, QColor::fromRgba(AppColors::avatarShade));
        const qreal side = std::min<qreal>(24, box.height() / 2);
        const QRectF iconBox(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        if (ui::AssetPaths::exists(m_icon)) {
            QSvgRenderer(ui::AssetPaths::resolve(m_icon)).render(&painter, iconBox);
            return;
        }
        // Without the icon file: a plain camera outline.
        painter.setPen(QPen(QColor::fromRgba(AppColors::textStandard), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(iconBox.adjusted(0, side * 0.2, 0, -side * 0.1), 3, 3);
        painter.drawEllipse(iconBox.center() + QPointF(0, side * 0.05), side * 0.2, side * 0.2);
    }

private:
    qreal m_radius;
    bool m_topOnly;
    QString m_icon;
};

/// The 58-px dark disc behind the card's avatar.
class AvatarFrame final : public QWidget {
public:
    explicit AvatarFrame(QWidget *parent) : QWidget(parent) { setFixedSize(58, 58); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(AppColors::cardInset));
        painter.drawEllipse(QRectF(rect()));
    }
};

/// The 292 x 116 banner clipped to corner radius 10.
class Banner final : public QWidget {
public:
    Banner(const InfoDetailData &data, QWidget *parent, ImageSource *images, UserSource *users)
        : QWidget(parent)
    {
        setFixedSize(292, 116);
        if (!data.banner.isEmpty()) {
            auto props = generalBanner(data.banner, ui::BoxFit::fill, data.member, BannerKind::user, AppColors::panel);
            props.clipRadius = 10;
            props.width = 292;
            props.height = 116;
            auto *picture = new CacheImage(std::move(props), this, images, users);
            picture->move(0, 0);
        } else {
            new AssetPicture(QStringLiteral("assets/vectors/setting/icon_banner_default.svg"), size(),
                             paintDefaultBanner, this);
        }
    }
};

} // namespace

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
                         QWidget *parent, ImageSource *images)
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
