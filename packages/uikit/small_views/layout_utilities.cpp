#include "uikit/small_views/layout_utilities.h"

#include "timing/durations.h"

#include <QAbstractScrollArea>
#include <QEasingCurve>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScrollBar>

namespace ui {

void noScrollBar(QAbstractScrollArea *area)
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void alwaysScrollBar(QAbstractScrollArea *area)
{
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void scrollToBottom(QScrollBar *bar)
{
    if (!bar || !qobject_cast<QAbstractScrollArea *>(bar->parentWidget() ? bar->parentWidget()->parentWidget() : nullptr)) {
        return;
    }
    auto *animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(int(timing::scaled(std::chrono::milliseconds(300)).count()));
    animation->setEasingCurve(QEasingCurve::InOutQuad);
    animation->setEndValue(bar->maximum());
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

bool SingleActivatorPlatform::accepts(const QKeyEvent &event) const
{
    if (event.key() != trigger || (event.isAutoRepeat() && !includeRepeats)) {
        return false;
    }
    const auto modifiers = event.modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier);
    Qt::KeyboardModifiers wanted;
    wanted.setFlag(Qt::ControlModifier, control);
    wanted.setFlag(Qt::ShiftModifier, shift);
    wanted.setFlag(Qt::AltModifier, alt);
    return modifiers == wanted;
}

QKeySequence SingleActivatorPlatform::sequence() const
{
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, control);
    modifiers.setFlag(Qt::ShiftModifier, shift);
    modifiers.setFlag(Qt::AltModifier, alt);
    return QKeySequence(QKeyCombination(modifiers, trigger));
}

} // namespace ui
