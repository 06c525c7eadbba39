#include "ui/widgets/toast/toast_wrapper.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_fonts.h"
#include "uikit/accessibility/painted_text.h"

#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zeph {

namespace {
const QColor kBackground = QColor::fromRgba(app_theme::AppColors::rule);
constexpr int kSmallHeight = 26;
constexpr int kSmallGap = 8;
} // namespace

ToastWrapper::ToastWrapper(QString message, ToastType type, QWidget *parent)
    : QWidget(parent)
    , m_message(std::move(message))
    , m_type(type)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_font.setFamilies(app_theme::AppFonts::families());
    m_font.setWeight(QFont::Normal);
    if (isSmall()) {
        m_font.setPixelSize(14);
        m_textColor = QColor::fromRgba(app_theme::AppColors::textStandard);
        auto *shadow = new QGraphicsDropShadowEffect(this);
        shadow->setColor(QColor::fromRgba(app_theme::AppColors::dropShadow));
        shadow->setOffset(0, 8);
        shadow->setBlurRadius(60);
        setGraphicsEffect(shadow);
    } else {
        m_font.setPixelSize(16);
        m_textColor = QColor::fromRgba(app_theme::AppColors::textBright);
    }
    setFont(m_font);
    resize(sizeHint());
}

QMargins ToastWrapper::textMargins() const
{
    return isSmall() ? QMargins(kSmallGap, 0, kSmallGap, 0) : QMargins(18, 13, 18, 13);
}

QSize ToastWrapper::sizeHint() const
{
    // Rounded up: a text a fraction of a pixel wider than its box would be cut with an ellipsis.
    const QFontMetricsF metrics(m_font);
    const QMargins margins = textMargins();
    const int width = int(std::ceil(metrics.horizontalAdvance(m_message))) + margins.left() + margins.right();
    const int height = isSmall() ? kSmallHeight : int(std::ceil(metrics.height())) + margins.top() + margins.bottom();
    return {std::min(width, kMaxWidth), height};
}

void ToastWrapper::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    box.addRoundedRect(QRectF(rect()), isSmall() ? 4 : 10, isSmall() ? 4 : 10);
    painter.fillPath(box, kBackground);
    painter.setFont(m_font);
    painter.setPen(m_textColor);
    ui::accessibility::notePaintedText(painter, m_message);
    painter.drawText(rect().marginsRemoved(textMargins()), (isSmall() ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter,
                     shownText());
}

QString ToastWrapper::shownText() const
{
    return QFontMetrics(m_font).elidedText(m_message, Qt::ElideRight, rect().marginsRemoved(textMargins()).width());
}

} // namespace zeph
