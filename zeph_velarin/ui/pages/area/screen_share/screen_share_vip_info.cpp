#include "ui/pages/area/screen_share/screen_share_vip_info.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/screen_share_vip_button.h"
#include "ui/pages/area/screen_share/share_paint.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QLinearGradient>
#include <QPainter>

namespace zeph {

namespace {
constexpr int kVipInfoPadding = 14;
constexpr int kVipInfoIcon = 22;
constexpr int kVipInfoGap = 8;
} // namespace

ScreenShareVipInfo::ScreenShareVipInfo(ScreenShareBloc &bloc, std::function<void()> upgrade, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_upgrade(std::move(upgrade))
{
    setFixedHeight(kHeight);
    m_button = new ScreenShareVipButton(false, [this] {
        if (m_bloc && !m_bloc->isClosed()) {
            m_bloc->add(ScreenShareOnClose{});
        }
        if (const std::function<void()> upgrade = m_upgrade) {
            upgrade();
        }
    }, this);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareVipInfo::refresh);
    refresh();
}

void ScreenShareVipInfo::refresh()
{
    if (!m_bloc) {
        return;
    }
    m_pro = m_bloc->isPro();
    m_validity = m_bloc->proStateString();
    m_button->setPro(m_pro);
    place();
    update();
}

void ScreenShareVipInfo::place()
{
    const QSize hint = m_button->sizeHint();
    m_button->setGeometry(width() - kVipInfoPadding - hint.width(), (height() - hint.height()) / 2, hint.width(), hint.height());
}

void ScreenShareVipInfo::resizeEvent(QResizeEvent *)
{
    place();
}

void ScreenShareVipInfo::paintEvent(QPaintEvent *)
{
    using app_theme::AppColors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    if (m_pro) {
        QLinearGradient gradient(0, 0, width(), 0);
        gradient.setColorAt(0, QColor::fromRgba(AppColors::accent));
        gradient.setColorAt(1, QColor::fromRgba(AppColors::accentLight));
        painter.setBrush(gradient);
    } else {
        painter.setBrush(QColor::fromRgba(AppColors::textBright));
    }
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    const QColor ink = QColor::fromRgba(m_pro ? AppColors::shareNearWhite : AppColors::accent);
    ui::IconPainter::paint(painter, QRectF(kVipInfoPadding, (height() - kVipInfoIcon) / 2.0, kVipInfoIcon, kVipInfoIcon),
                           m_pro ? QStringLiteral("assets/vectors/screen_share/screen_share_vip_pro.svg")
                                 : QStringLiteral("assets/vectors/screen_share/screen_share_vpi_free.svg"),
                           ui::BoxFit::contain, std::nullopt);
    const QString level = m_pro ? QStringLiteral("Pro版") : QStringLiteral("免费版");
    share_paint::text(painter, QRectF(kVipInfoPadding + kVipInfoIcon + kVipInfoGap, 0, 120, height()), level, ink, 14, 500);
    const qreal validityWidth = share_paint::textWidth(m_validity, 14, 500);
    const qreal right = m_button->geometry().left() - kVipInfoGap;
    share_paint::text(painter, QRectF(right - validityWidth, 0, validityWidth, height()), m_validity, ink, 14, 500,
                      Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace zeph
