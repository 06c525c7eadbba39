#include "ui/pages/area/page/shake_send_bar.h"

#include "ui/pages/area/page/area_chat_driver.h"
#include "uikit/small_views/shake_widget.h"

#include <QVBoxLayout>

namespace zeph {

ShakeSendBar::ShakeSendBar(QWidget *sendBar, AreaChatDriver &driver, QWidget *parent)
    : QWidget(parent)
{
    m_animation.setDuration(200);
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ui::ShakeWidget(sendBar, &m_animation, 0.2, 1));
    connect(&driver, &AreaChatDriver::shakeStampChanged, this, [this](qint64 stamp) {
        if (stamp != 0) {
            ++m_shakes;
            ui::ShakeWidget::shake(&m_animation);
        }
    });
}

} // namespace zeph
