#include "ui/pages/area/screen_share/screen_share_purchase_result_dialog.h"

#include "app_theme/app_colors.h"
#include "app_theme/share_purchase_colors.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/area/screen_share/screen_share_purchase_paint.h"
#include "ui/pages/area/screen_share/share_paint.h"

#include <QPainter>

namespace zeph {

using Colors = app_theme::SharePurchaseColors;
using purchase_paint::rgba;

namespace {
constexpr int kResultPadding = 24;
const QString kGained = QStringLiteral("恭喜你获得屏幕共享：");
} // namespace

ScreenSharePurchaseResultDialog::ScreenSharePurchaseResultDialog(QString endTimeText, QString goodsName, std::function<void()> done,
                                                                 QWidget *parent)
    : QWidget(parent)
    , m_endTime(std::move(endTimeText))
    , m_goodsName(std::move(goodsName))
{
    setObjectName(QStringLiteral("ScreenSharePurchaseResultDialog"));
    setFixedSize(kWidth, 150);
    ui::BoxedTextProps props;
    props.text = QStringLiteral("完成");
    props.style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textBright);
    props.buttonTextType = ui::ButtonTextType::confirmButtonType;
    props.centred = true;
    props.width = 72;
    props.height = 32;
    props.action = [done = std::move(done)] {
        if (done) {
            done();
        }
    };
    m_done = new ui::BoxedText(props, this);
    m_done->setObjectName(QStringLiteral("ScreenSharePurchaseResultDone"));
    const QSize hint = m_done->sizeHint();
    m_done->setGeometry(kWidth - kResultPadding - hint.width(), height() - 20 - hint.height(), hint.width(), hint.height());
}

void ScreenSharePurchaseResultDialog::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal w = width() - 2 * kResultPadding;
    share_paint::text(painter, QRectF(kResultPadding, 20, w, 26), QStringLiteral("支付成功"), rgba(Colors::ink), 18, 500);
    const qreal gained = share_paint::textWidth(kGained, 14);
    share_paint::text(painter, QRectF(kResultPadding, 56, gained + 1, 20), kGained, rgba(Colors::ink), 14);
    share_paint::text(painter, QRectF(kResultPadding + gained, 56, std::max<qreal>(0, w - gained), 20), m_goodsName,
                      QColor::fromRgba(app_theme::AppColors::accent), 14, 500);
    share_paint::text(painter, QRectF(kResultPadding, 82, w, 20), m_endTime, QColor::fromRgba(app_theme::SharePurchaseColors::text60), 14);
}

} // namespace zeph
