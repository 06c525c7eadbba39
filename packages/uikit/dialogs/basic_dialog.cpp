#include "uikit/dialogs/basic_dialog.h"

#include "timing/durations.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QVBoxLayout>

namespace ui {

namespace {

// The dialog's painted box, inside the entrance animation so that it fades in with its content.
class DialogBox : public QWidget {
public:
    DialogBox(QColor background, QWidget *child) : m_background(std::move(background))
    {
        setAttribute(Qt::WA_TranslucentBackground);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(child);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(path, m_background);
    }

private:
    QColor m_background;
};

} // namespace

DialogAnimationWrapper::DialogAnimationWrapper(QWidget *child, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    auto *effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    m_animation = new QVariantAnimation(this);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this, effect](const QVariant &value) {
        m_value = value.toReal();
        effect->setOpacity(m_value);
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
}

qreal DialogAnimationWrapper::scaleAt(qreal value)
{
    return value < 0.8 ? 1.5 * value : 1.2 - (value - 0.8);
}

void DialogAnimationWrapper::skipToEnd()
{
    m_started = true;
    m_animation->stop();
    m_value = 1;
    setGraphicsEffect(nullptr);
}

void DialogAnimationWrapper::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started) {
        m_started = true;
        m_animation->setDuration(int(timing::scaled(std::chrono::milliseconds(400)).count()));
        m_animation->start();
    }
}

BasicDialog::BasicDialog(QColor background, QWidget *child, std::optional<int> width, std::optional<int> height,
                         QWidget *parent)
    : QWidget(parent), m_background(std::move(background)), m_child(child)
{
    setAttribute(Qt::WA_TranslucentBackground);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new DialogAnimationWrapper(new DialogBox(m_background, child), this));
    if (width) {
        setFixedWidth(*width);
    }
    if (height) {
        setFixedHeight(*height);
    }
}

void BasicDialog::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void BasicDialog::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

} // namespace ui
