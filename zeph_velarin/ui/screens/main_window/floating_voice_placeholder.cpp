#include "ui/screens/main_window/floating_voice_placeholder.h"

#include "app_theme/app_colors.h"
#include "uikit/title_bar/move_window.h"
#include "uikit/buttons/button.h"
#include "ui/screens/main_window/main_window_nav.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

FloatingVoicePlaceholder::FloatingVoicePlaceholder(MainWindowNav *nav, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 8, 12, 12);
    auto *drag = new ui::MoveWindow(false);
    drag->setFixedHeight(24);
    layout->addWidget(drag);
    layout->addStretch(1);
    QPointer<MainWindowNav> navigation = nav;
    auto *back = new ui::Button({.text = QStringLiteral("返回主界面"), .height = 34, .action = [navigation] {
                                     if (navigation) {
                                         navigation->changeWindow(false);
                                     }
                                 }});
    back->setObjectName(QStringLiteral("backToMainWindow"));
    m_back = back;
    layout->addWidget(back);
}

void FloatingVoicePlaceholder::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::panel));
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    painter.drawText(QRect(12, 8, width() - 24, 24), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("语音悬浮窗"));
}

} // namespace zeph
