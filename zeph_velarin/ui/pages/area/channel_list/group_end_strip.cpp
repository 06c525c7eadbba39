#include "ui/pages/area/channel_list/group_end_strip.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "ui_user/animated_background.h"
#include "ui_user/drag_item_state_notifier.h"

#include <QPainter>

namespace zeph {

GroupEndStrip::GroupEndStrip(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("GroupEndStrip"));
    setFixedHeight(1);
}

void GroupEndStrip::follow(ui_user::DragItemStateNotifier *state)
{
    disconnect(m_connection);
    m_connection = connect(state, &ui_user::DragItemStateNotifier::changed, this,
                           [this](const ui_user::DragItemState &value) {
                               if (m_lit != value.draggingGroup) {
                                   m_lit = value.draggingGroup;
                                   update();
                               }
                           });
}

void GroupEndStrip::paintEvent(QPaintEvent *)
{
    if (m_lit) {
        QPainter(this).fillRect(rect(), QColor::fromRgba(app_theme::AppColors::textHighlight));
    }
}

} // namespace zeph
