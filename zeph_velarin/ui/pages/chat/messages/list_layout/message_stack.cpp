#include "ui/pages/chat/messages/list_layout/message_stack.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "bloc/observe.h"
#include "logic/bloc/chatting/chatting_bloc.h"
#include "timing/durations.h"
#include "ui/pages/chat/messages/list_layout/messages_scroll_view.h"
#include "ui/pages/chat/messages/message_decoration/message_row.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>

#include <chrono>

namespace zeph {
namespace {

using namespace std::chrono_literals;

constexpr int kButtonRight = 15;
constexpr int kButtonBottom = 20;
constexpr int kShowBelow = 5;
constexpr auto kScrollDown = 500ms;

} // namespace

ScrollDownButton::ScrollDownButton(QWidget *parent)
    : ui::InteractiveView(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void ScrollDownButton::setCount(qint64 count)
{
    if (count != m_count) {
        m_count = count;
        updateGeometry();
        resize(sizeHint());
        update();
    }
}

QString ScrollDownButton::countText() const
{
    return m_count >= 100 ? QStringLiteral("99+") : QString::number(m_count);
}

QSize ScrollDownButton::sizeHint() const
{
    return m_count > 0 ? QSize(36, 52) : QSize(36, 28);
}

void ScrollDownButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = isPressed() ? QColor::fromRgba(app_theme::AppColors::textBright) : isHovering() ? QColor::fromRgba(app_theme::AppColors::slateIconHover) : QColor::fromRgba(app_theme::AppColors::slateIcon);
    int top = 0;
    if (m_count > 0) {
        QFont font = p.font();
        font.setPixelSize(16);
        p.setFont(font);
        p.setPen(colour);
        const QString text = p.fontMetrics().elidedText(countText(), Qt::ElideRight, width());
        p.drawText(QRect(0, 0, width(), 24), Qt::AlignCenter, text);
        top = 24;
    }
    const QRectF circle((width() - 28) / 2.0, top, 28, 28);
    p.setPen(QPen(colour, 1.5));
    p.setBrush(QColor::fromRgba(app_theme::AppColors::slateButton));
    p.drawEllipse(circle);
    QPainterPath arrow;
    const QPointF c = circle.center();
    arrow.moveTo(c + QPointF(-6, -2));
    arrow.lineTo(c + QPointF(0, 4));
    arrow.lineTo(c + QPointF(6, -2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
}

MessageStack::MessageStack(ChattingBloc &bloc, MessagesScrollView *view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    m_view->setParent(this);
    m_view->verticalScrollBar()->setStyleSheet(app_theme::scrollBarStyleSheet(app_theme::ScrollBarTheme::stackedList()));
    m_button = new ScrollDownButton(this);
    m_button->hide();
    connect(m_button, &ScrollDownButton::pressed, this, [this] { scrollDown(); });
    connect(m_view, &MessagesScrollView::scrolled, this, [this](int below, int height) { onScrolled(below, height); });
    bloc::observeSelect(bloc, this, [](const ChattingState &s) { return s.unreadCount; },
                        [this](qint64 count) {
                            m_button->setCount(count);
                            placeButton(); // a count makes it taller: it grows upward
                        });
}

void MessageStack::onScrolled(int below, int viewportHeight)
{
    const bool visible = below > kShowBelow;
    if (visible == m_buttonVisible) {
        return; // the holder changes only when visibility flips
    }
    m_buttonVisible = visible;
    m_ratio = std::min(1.0, below / double(std::max(1, viewportHeight)));
    m_button->setVisible(visible);
    m_button->raise();
    placeButton();
}

void MessageStack::scrollDown()
{
    const int below = m_view->distanceToBottom();
    if (below > 2 * m_view->viewport()->height()) {
        m_view->scrollToBottom(0);
    } else {
        m_view->scrollToBottom(int(timing::scaled(kScrollDown).count()));
    }
}

void MessageStack::resizeEvent(QResizeEvent *)
{
    m_view->setGeometry(rect());
    placeButton();
}

void MessageStack::placeButton()
{
    const QSize size = m_button->sizeHint();
    m_button->setGeometry(width() - kButtonRight - size.width(), height() - kButtonBottom - size.height(), size.width(),
                          size.height());
    // The rows' hover toolbars make way for the button while it shows.
    QWidget *rows = m_view->viewport();
    MessageRow::setToolbarObstacle(
        rows, m_buttonVisible ? QRect(rows->mapFrom(this, m_button->geometry().topLeft()), m_button->size()) : QRect());
}

} // namespace zeph
