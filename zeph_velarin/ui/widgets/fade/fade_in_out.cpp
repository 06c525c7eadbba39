#include "ui/widgets/fade/fade_in_out.h"

#include "timing/durations.h"

#include <QGraphicsOpacityEffect>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace zeph {

FadeInOut::FadeInOut(QWidget *child, bool shown, QWidget *parent)
    : FadeInOut(child, shown, Durations{}, parent)
{
}

FadeInOut::FadeInOut(QWidget *child, bool shown, Durations durations, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_effect(new QGraphicsOpacityEffect(this))
    , m_durations(durations)
    , m_shown(shown)
    , m_opacity(shown ? 1.0 : 0.0)
{
    if (m_child) {
        m_child->setParent(this);
    }
    setGraphicsEffect(m_effect);
    connect(&m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) { apply(value.toReal()); });
    connect(&m_animation, &QVariantAnimation::finished, this, [this] {
        apply(m_shown ? 1.0 : 0.0);
        Q_EMIT settled(m_shown);
    });
    apply(m_opacity);
}

void FadeInOut::setShown(bool shown)
{
    if (shown == m_shown && !isFading()) {
        return;
    }
    m_shown = shown;
    m_animation.stop();
    const qreal target = shown ? 1.0 : 0.0;
    // A fade that turns round takes the part of its time still left to go.
    const auto full = timing::scaled(shown ? m_durations.in : m_durations.out);
    const qreal share = std::abs(target - m_opacity);
    if (share <= 0.0 || full.count() <= 0) {
        apply(target);
        Q_EMIT settled(shown);
        return;
    }
    if (shown) {
        apply(m_opacity); // shows the child before the first frame
    }
    m_animation.setStartValue(m_opacity);
    m_animation.setEndValue(target);
    m_animation.setDuration(std::max(1, int(std::lround(double(full.count()) * share))));
    m_animation.start();
}

void FadeInOut::setShownNow(bool shown)
{
    m_animation.stop();
    m_shown = shown;
    apply(shown ? 1.0 : 0.0);
}

void FadeInOut::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_child) {
        m_child->setGeometry(rect());
    }
}

void FadeInOut::apply(qreal opacity)
{
    m_opacity = opacity;
    m_effect->setOpacity(opacity);
    // The effect is switched off while fully shown, so a shown child draws as without it.
    m_effect->setEnabled(opacity < 1.0);
    const bool gone = opacity <= 0.0 && !m_shown;
    // Clicks pass from the moment it is told to hide, not only once the fade has ended.
    setAttribute(Qt::WA_TransparentForMouseEvents, !m_shown);
    if (m_child) {
        m_child->setVisible(!gone);
        m_child->setGeometry(rect());
    }
}

} // namespace zeph
