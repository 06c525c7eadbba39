#include "ui_user/drag_item_state.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui_user {

BorderOutline::BorderOutline(QWidget *child, bool show, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_show(show)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

void BorderOutline::setShow(bool show)
{
    if (m_show != show) {
        m_show = show;
        update();
    }
}

void BorderOutline::paintEvent(QPaintEvent *)
{
    if (!m_show) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(AppColors::textStandard), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

BackgroundBox::BackgroundBox(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
}

void BackgroundBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
}

namespace {

class PlaceHolderStrip final : public QWidget {
public:
    explicit PlaceHolderStrip(const bool *lit, QWidget *parent) : QWidget(parent), m_lit(lit) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (*m_lit) {
            QPainter(this).fillRect(rect(), QColor::fromRgba(0xFFEEEEEE));
        }
    }

private:
    const bool *m_lit;
};

} // namespace

DragInBorderWithPlaceHolder::DragInBorderWithPlaceHolder(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_outline = new BorderOutline(child, false, this);
    m_strip = new PlaceHolderStrip(&m_stripLit, this);
    column->addWidget(m_outline, 0, Qt::AlignLeft);
    column->addWidget(m_strip);
}

void DragInBorderWithPlaceHolder::setState(const DragItemState &state)
{
    m_outline->setShow(state.draggingUser);
    const bool lit = state.draggingChannel || state.draggingGroup;
    if (lit != m_stripLit) {
        m_stripLit = lit;
        m_strip->update();
    }
}

void DragInBorderWithPlaceHolder::follow(DragItemStateNotifier *notifier)
{
    setState(notifier->value());
    connect(notifier, &DragItemStateNotifier::changed, this, &DragInBorderWithPlaceHolder::setState);
}

} // namespace ui_user
