#pragma once

// Pieces the user info card's widgets share: text and pictures with painted stand-ins.

#include "uikit/text_and_icons/asset_paths.h"
#include "uikit/text_and_icons/fixed_text.h"

#include "app_theme/app_colors.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>
#include <QWidget>

#include <functional>

namespace zeph::info_card {

using app_theme::AppColors;

using app_theme::AppTextStyle;
using ui::FixedText;
using ui::FixedTextProps;

inline FixedText *text(QWidget *parent, FixedTextProps props)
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

inline void paintVipBadge(QPainter &painter, const QRectF &box)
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

inline void paintDefaultBanner(QPainter &painter, const QRectF &box)
{
    QPainterPath clip;
    clip.addRoundedRect(box, 10, 10);
    painter.setClipPath(clip);
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, QColor::fromRgba(AppColors::cardBannerTop));
    gradient.setColorAt(1, QColor::fromRgba(AppColors::cardBannerBottom));
    painter.fillRect(box, gradient);
}

inline void paintHandShake(QPainter &painter, const QRectF &box, bool failed)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(failed ? AppColors::raised : AppColors::cardBadge));
    painter.drawRoundedRect(box, 6, 6);
}

} // namespace zeph::info_card
