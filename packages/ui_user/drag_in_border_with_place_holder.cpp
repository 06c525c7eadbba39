#include "ui_user/drag_in_border_with_place_holder.h"

#include <QPainter>
#include <QVBoxLayout>

namespace ui_user {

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
