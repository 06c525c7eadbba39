#include "ui/pages/voice_floating_window/voice_floating_operate_button.h"

#include "uikit/boxed_rows/boxed_icon.h"

#include <QPointer>
#include <QVBoxLayout>

namespace zeph {

VoiceFloatingOperateButton::VoiceFloatingOperateButton(VoiceFloatingContext context, QWidget *parent)
    : QWidget(parent)
    , m_context(std::move(context))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);
    QPointer<VoiceFloatingOperateButton> self(this);
    m_close = new ui::BoxedIcon({.tooltip = QStringLiteral("关闭"),
                                 .source = QStringLiteral("assets/vectors/floating_window/floating_window_close.svg"),
                                 .size = qreal(kIcon),
                                 .onTap = [self] {
                                     if (self) {
                                         self->m_context.closeWindow();
                                     }
                                 }});
    m_close->setObjectName(QStringLiteral("floatingWindowClose"));
    m_close->setAccessibleName(QStringLiteral("关闭"));
    m_restore = new ui::BoxedIcon({.tooltip = QStringLiteral("返回主界面"),
                                   .source = QStringLiteral("assets/vectors/floating_window/floating_window_max.svg"),
                                   .size = qreal(kIcon),
                                   .onTap = [self] {
                                       if (self) {
                                           self->m_context.restoreWindow();
                                       }
                                   }});
    m_restore->setObjectName(QStringLiteral("floatingWindowMax"));
    m_restore->setAccessibleName(QStringLiteral("返回主界面"));
    for (ui::BoxedIcon *icon : {m_close, m_restore}) {
        icon->setFixedSize(kIcon, kIcon);
        column->addWidget(icon);
    }
    column->addStretch(1);
    setFixedSize(kIcon, 2 * kIcon + 9);
}

} // namespace zeph
