#include "ui/screens/main_window/main_window_shake.h"

#include "timing/durations.h"
#include "ui/screens/main_window/main_window_nav.h"
#include "uikit/small_views/shake_widget.h"

#include <QVBoxLayout>
#include <QVariantAnimation>

#include <chrono>

namespace zeph {

namespace {
using namespace std::chrono_literals;
constexpr qreal kAmplitude = 0.8;
constexpr int kTimes = 2;
} // namespace

MainWindowShake::MainWindowShake(QWidget *child, MainWindowNav *nav, QWidget *parent)
    : QWidget(parent), m_controller(new QVariantAnimation(this))
{
    m_controller->setStartValue(0.0);
    m_controller->setEndValue(1.0);
    m_controller->setDuration(int(timing::scaled(200ms).count()));
    m_shake = new ui::ShakeWidget(child, m_controller, kAmplitude, kTimes, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_shake);
    if (!nav) {
        return;
    }
    m_shakeTime = nav->state().shakeTime;
    connect(nav, &MainWindowNav::stateChanged, this, [this](const NavFrameState &state) {
        if (state.shakeTime == m_shakeTime) {
            return;
        }
        m_shakeTime = state.shakeTime;
        if (m_shakeTime != 0) {
            ++m_shakes;
            ui::ShakeWidget::shake(m_controller);
        }
    });
}

} // namespace zeph
