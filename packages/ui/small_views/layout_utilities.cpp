#include "ui/small_views/layout_utilities.h"

#include "timing/durations.h"
#include "ui/small_views/app_vertical_divider.h"
#include "app_theme/app_colors.h"

#include <QAbstractScrollArea>
#include <QEasingCurve>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QScrollBar>

using app_theme::AppColors;

namespace ui {

Rail::Rail(QWidget *bar, QWidget *panel, QWidget *parent) : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(new RailBar(bar));
    row->addWidget(new AppVerticalDivider(std::nullopt, QColor::fromRgba(AppColors::panel), 1));
    row->addWidget(new RailPanel(panel), 1);
}

RailBar::RailBar(QWidget *content, QWidget *parent) : QWidget(parent)
{
    setFixedWidth(240);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

RailPanel::RailPanel(QWidget *content, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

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
