#include "ui/pages/area/screen_share/claim_screen_share_main.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "uikit/interaction/interactive_view.h"
#include "ui/pages/area/screen_share/share_paint.h"

#include <QPainter>

namespace zeph {

namespace {

const QString kUse = QStringLiteral("立即使用");

// The text button "立即使用".
class UseButton final : public ui::InteractiveView {
public:
    UseButton(std::function<void()> onTap, QWidget *parent)
        : InteractiveView(parent)
        , m_onTap(std::move(onTap))
    {
        setCursor(Qt::PointingHandCursor);
        setObjectName(QStringLiteral("ClaimScreenShareUse"));
        setFixedSize(int(share_paint::textWidth(kUse, 14)) + 8, 24);
    }

protected:
    void tapped(const QPoint &) override
    {
        if (const std::function<void()> onTap = m_onTap) {
            onTap();
        }
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor ink = QColor::fromRgba(isHovering() ? app_theme::AppColors::textBright : app_theme::AppColors::textStandard);
        share_paint::text(painter, QRectF(rect()), kUse, ink, 14, 400, Qt::AlignRight | Qt::AlignVCenter);
    }

private:
    std::function<void()> m_onTap;
};

} // namespace

ClaimScreenShareMain::ClaimScreenShareMain(ScreenShareBloc &bloc, std::function<void()> onUse, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_days(bloc.state().betaVipDays)
    , m_use(new UseButton(std::move(onUse), this))
{
    setObjectName(QStringLiteral("ClaimScreenShareMain"));
    setFixedSize(kWidth, kHeight);
    m_use->move(kWidth - 24 - m_use->width(), kHeight - 20 - m_use->height());
    connect(&bloc, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_bloc && m_bloc->state().betaVipDays != m_days) {
            m_days = m_bloc->state().betaVipDays;
            update();
        }
    });
}

QString ClaimScreenShareMain::daysLine() const
{
    return QStringLiteral("恭喜你获得了") + QString::number(m_days) + QStringLiteral("天屏幕共享Pro版使用时长");
}

void ClaimScreenShareMain::paintEvent(QPaintEvent *)
{
    using app_theme::AppColors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 10, 10);
    share_paint::text(painter, QRectF(24, 20, width() - 48, 26), QStringLiteral("屏幕共享 beta"), QColor::fromRgba(AppColors::textStandard), 18, 500);
    // Three runs: the days stand out.
    const QString lead = QStringLiteral("恭喜你获得了");
    const QString days = QString::number(m_days) + QStringLiteral("天屏幕共享Pro版");
    const QString tail = QStringLiteral("使用时长");
    qreal x = 24;
    const qreal y = 54;
    for (const auto &[run, colour] : {std::pair{lead, AppColors::shareDialogDim}, std::pair{days, AppColors::textHighlight},
                                      std::pair{tail, AppColors::shareDialogDim}}) {
        const qreal w = share_paint::textWidth(run, 14);
        share_paint::text(painter, QRectF(x, y, w + 1, 22), run, QColor::fromRgba(colour), 14);
        x += w;
    }
}

} // namespace zeph
