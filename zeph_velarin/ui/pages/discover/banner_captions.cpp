#include "ui/pages/discover/banner_captions.h"

#include "app_theme/app_colors.h"
#include "app_theme/banner_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/accessibility/painted_text.h"
#include "ui/pages/area/small_views/area_avatar_cached.h"
#include "ui/pages/discover/banner_pictures.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace zeph {

using app_theme::AppColors;

namespace {

class PlainSquare final : public QWidget {
public:
    explicit PlainSquare(QRgb colour)
        : m_colour(colour)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgba(m_colour));
        painter.drawRoundedRect(rect(), 5, 5);
    }

private:
    QRgb m_colour;
};

} // namespace

BannerBigContextTitle::BannerBigContextTitle(DiscoverListItem entry, qreal baseWidth, qreal scale, QWidget *parent)
    : QWidget(parent)
    , m_entry(std::move(entry))
    , m_scale(scale)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(static_cast<int>(std::round(baseWidth * scale)), static_cast<int>(std::round(kBaseHeight * scale)));
}

void BannerBigContextTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor::fromRgba(AppColors::transparent));
    shade.setColorAt(1, QColor::fromRgba(app_theme::BannerColors::captionShade));
    painter.fillRect(rect(), shade);

    ui::FixedTextProps name;
    name.text = m_entry.name;
    name.style = app_theme::AppTextStyle::of(24, 700, AppColors::textBright);
    name.maxLines = 1;
    ui::FixedTextProps desc;
    desc.text = m_entry.desc;
    desc.style = app_theme::AppTextStyle::of(12, 400, AppColors::textBright);
    desc.maxLines = 1;
    const qreal left = 20 * m_scale;
    const qreal textWidth = std::max<qreal>(0, width() - left - 20 * m_scale);
    name.width = textWidth;
    desc.width = textWidth;
    const qreal descHeight = m_entry.desc.isEmpty() ? 0 : ui::FixedText::rowHeight(desc);
    const qreal nameHeight = ui::FixedText::rowHeight(name);
    const qreal bottom = height() - 18 * m_scale;
    const qreal descTop = bottom - descHeight;
    const qreal nameTop = descTop - (descHeight > 0 ? 4 : 0) - nameHeight;
    ui::FixedText::paint(painter, QRectF(left, nameTop, textWidth, nameHeight), name);
    ui::accessibility::notePaintedText(painter, name.text);
    if (descHeight > 0) {
        ui::FixedText::paint(painter, QRectF(left, descTop, textWidth, descHeight), desc);
        ui::accessibility::notePaintedText(painter, desc.text);
    }
}

BannerSmallContextTitle::BannerSmallContextTitle(DiscoverListItem entry, qreal baseWidth, qreal scale, QWidget *parent,
                                                 ImageSource &images)
    : QWidget(parent)
    , m_entry(std::move(entry))
    , m_scale(scale)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(static_cast<int>(std::round(baseWidth * scale)), static_cast<int>(std::round(kBaseHeight * scale)));
    const qreal side = 18 * scale;
    m_avatar = new AreaAvatarCached(m_entry.avatar, side, [] { return new PlainSquare(AppColors::ruleStrong); }, 5, this, images);
    m_avatar->setGeometry(static_cast<int>(std::round(14 * scale)), static_cast<int>(std::round((height() - side) / 2)),
                          static_cast<int>(std::round(side)), static_cast<int>(std::round(side)));
}

void BannerSmallContextTitle::setPicture(const QString &path, QSize bannerSize)
{
    if (path == m_path && bannerSize == m_bannerSize) {
        return;
    }
    m_path = path;
    m_bannerSize = bannerSize;
    update();
}

void BannerSmallContextTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QImage band = BannerPictures::blurredBand(m_path, m_bannerSize, height());
    if (!band.isNull()) {
        painter.drawImage(QRectF(0, 0, width(), height()), band);
    }
    painter.fillRect(rect(), QColor::fromRgba(app_theme::BannerColors::bandShade));

    const qreal arrowSize = 12;
    const qreal arrowRight = 13 * m_scale;
    const qreal nameLeft = (14 + 18 + 5) * m_scale;
    ui::FixedTextProps name;
    name.text = m_entry.name;
    name.style = app_theme::AppTextStyle::of(11, 500, AppColors::textBright);
    name.maxLines = 1;
    name.width = std::max<qreal>(0, width() - nameLeft - arrowRight - arrowSize - 4);
    const qreal row = ui::FixedText::rowHeight(name);
    ui::FixedText::paint(painter, QRectF(nameLeft, (height() - row) / 2, *name.width, row), name);
    ui::accessibility::notePaintedText(painter, name.text);
    ui::IconPainter::paint(painter, QRectF(width() - arrowRight - arrowSize, (height() - arrowSize) / 2, arrowSize, arrowSize),
                           QStringLiteral("assets/vectors/discover/arrow_right_small.svg"), ui::BoxFit::contain,
                           QColor::fromRgba(AppColors::textSecondary));
}

} // namespace zeph
