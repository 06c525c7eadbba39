#include "uikit/loading/timer_bar.h"

#include "uikit/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QTimer>

using app_theme::AppColors;

namespace ui {

TimerBar::TimerBar(QWidget *parent) : QWidget(parent), m_frames(new QTimer(this))
{
    setFixedSize(280, 22);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_frames->setInterval(16); // one display frame
    connect(m_frames, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

QString TimerBar::format(const QDateTime &time, int microseconds)
{
    const QString base = time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (microseconds != 0) {
        return base + QStringLiteral(".%1").arg(time.time().msec() * 1000 + microseconds, 6, 10, QLatin1Char('0'));
    }
    return base + QStringLiteral(".%1").arg(time.time().msec(), 3, 10, QLatin1Char('0'));
}

void TimerBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_frames->start();
}

void TimerBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_frames->stop();
}

void TimerBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    FixedTextProps text;
    text.text = format(QDateTime::currentDateTime());
    text.style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard);
    text.width = 280;
    text.maxLines = 1;
    FixedText::paint(painter, rect(), text);
}

} // namespace ui
