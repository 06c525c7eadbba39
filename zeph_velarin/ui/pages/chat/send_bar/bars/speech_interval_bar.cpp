#include "ui/pages/chat/send_bar/bars/speech_interval_bar.h"

#include "app_theme/app_colors.h"
#include "etc/helpers/date_time_service.h"
#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/sender/sender_bloc.h"
#include "timing/durations.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

namespace {
constexpr int kIntervalIcon = 14;
constexpr int kLabelPixelSize = 12;
const QString kClockIcon = QStringLiteral("assets/vectors/chat/clock.svg");

QFont barFont(const QWidget &widget)
{
    QFont font = widget.font();
    font.setPixelSize(kLabelPixelSize);
    return font;
}
} // namespace

SpeechIntervalBar::SpeechIntervalBar(SenderBloc *sender, Clock nowMs, QWidget *parent)
    : QWidget(parent)
    , m_sender(sender)
    , m_now(nowMs ? std::move(nowMs) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); }))
    , m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("SpeechIntervalBar"));
    m_timer->setInterval(timing::scaled(std::chrono::milliseconds(500)));
    connect(m_timer, &QTimer::timeout, this, [this] {
        tick();
        if (timeLeftMs() < 0) {
            stopCountdown();
        }
    });
    m_tooltip = new ui::TooltipWrapper(this, {tooltipText(), QSizeF(370, 200), QPointF(0, 10), 3});
    tick();
}

SpeechIntervalBar::~SpeechIntervalBar()
{
    disconnect(m_subscription);
}

qint64 SpeechIntervalBar::timeLeftMs() const
{
    return m_lastSendMs + qint64(m_gap) * 1000 - m_now();
}

QString SpeechIntervalBar::timeText() const
{
    if (pending()) {
        return DateTimeService::constructTime(timeLeftMs() / 1000, true) + kPendingSuffix;
    }
    return DateTimeService::constructTime(m_gap, false);
}

QString SpeechIntervalBar::tooltipText() const
{
    return QStringLiteral("已开启发言间隔，成员可以每") + DateTimeService::constructTime(m_gap, false)
        + QStringLiteral("发送一条信息");
}

bool SpeechIntervalBar::counting() const
{
    return m_timer->isActive();
}

void SpeechIntervalBar::tick()
{
    if (m_sender) {
        m_gap = m_sender->state().textGapSeconds;
        m_lastSendMs = m_sender->state().lastSendTimestamp;
    }
    if (m_tooltip != nullptr && m_tooltip->props().text != tooltipText()) {
        ui::TooltipWrapperProps props = m_tooltip->props();
        props.text = tooltipText();
        m_tooltip->setProps(props);
    }
    updateGeometry();
    update();
}

void SpeechIntervalBar::startCountdown()
{
    m_timer->start();
}

void SpeechIntervalBar::stopCountdown()
{
    m_timer->stop();
}

void SpeechIntervalBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    tick();
    startCountdown();
    if (m_sender && !m_subscription) {
        m_subscription = connect(m_sender, &bloc::BlocBase::stateChanged, this, [this] {
            tick();
            if (m_sender->state().textGapSeconds != 0) {
                startCountdown();
            } else {
                stopCountdown();
            }
        });
    }
}

void SpeechIntervalBar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    disconnect(m_subscription);
    m_subscription = {};
    stopCountdown();
}

QSize SpeechIntervalBar::sizeHint() const
{
    const QFontMetrics metrics(barFont(*this));
    const int width = kIntervalIcon + 4 + metrics.horizontalAdvance(kLabel) + 6 + metrics.horizontalAdvance(timeText()) + 2;
    return {width, std::max(kIntervalIcon, metrics.height()) + 2};
}

void SpeechIntervalBar::paintEvent(QPaintEvent *)
{
    if (m_gap <= 0) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = barFont(*this);
    const QFontMetrics metrics(font);
    const int middle = height() / 2;
    ui::IconPainter::paint(painter, QRectF(0, middle - kIntervalIcon / 2.0, kIntervalIcon, kIntervalIcon), kClockIcon, ui::BoxFit::contain,
                           QColor::fromRgba(app_theme::AppColors::midGrey));
    painter.setFont(font);
    int x = kIntervalIcon + 4;
    painter.setPen(QColor::fromRgba(app_theme::AppColors::midGrey));
    painter.drawText(QRect(x, 0, metrics.horizontalAdvance(kLabel), height()), Qt::AlignVCenter, kLabel);
    x += metrics.horizontalAdvance(kLabel) + 6;
    const QString time = timeText();
    painter.setPen(QColor::fromRgba(pending() ? app_theme::AppColors::error : app_theme::AppColors::textStandard));
    painter.drawText(QRect(x, 0, metrics.horizontalAdvance(time) + 2, height()), Qt::AlignVCenter, time);
}

SpeechIntervalBarWrapper::SpeechIntervalBarWrapper(SenderBloc *sender, AreaBloc *area, SpeechIntervalBar::Clock nowMs,
                                                   QWidget *parent)
    : QWidget(parent)
    , m_sender(sender)
    , m_area(area)
    , m_now(std::move(nowMs))
{
    setObjectName(QStringLiteral("SpeechIntervalBarWrapper"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(10, 4, 0, 0);
    if (m_sender) {
        connect(m_sender, &bloc::BlocBase::stateChanged, this, &SpeechIntervalBarWrapper::rebuild);
    }
    if (m_area) {
        connect(m_area, &bloc::BlocBase::stateChanged, this, &SpeechIntervalBarWrapper::rebuild);
    }
    rebuild();
}

bool SpeechIntervalBarWrapper::applies() const
{
    if (!m_sender || !m_area) {
        return false;
    }
    const SenderState &composer = m_sender->state();
    const AreaState &area = m_area->state();
    if (!composer.isInArea() || area.isTextForbidden) {
        return false;
    }
    const auto channel = std::find_if(area.channelList.cbegin(), area.channelList.cend(),
                                      [&](const Channel &c) { return c.id == composer.sessionId; });
    if (channel == area.channelList.cend() || channel->disableText.contains(area.level)) {
        return false;
    }
    return channel->textGapSecond.value_or(0) > 0;
}

void SpeechIntervalBarWrapper::rebuild()
{
    const bool show = applies();
    if (show && m_bar == nullptr) {
        m_bar = new SpeechIntervalBar(m_sender, m_now, this);
        layout()->addWidget(m_bar);
        m_bar->show();
    } else if (!show && m_bar != nullptr) {
        // Possibly inside the composer's signal the bar listens to: let it go after it.
        m_bar->hide();
        m_bar->deleteLater();
        m_bar = nullptr;
    }
    setVisible(show);
}

} // namespace zeph
