#include "ui/pages/chat/top_messages/top_message_list_container.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/top_message/top_message_bloc.h"
#include "uikit/overlay/transparent_pointer_mask_layer.h"
#include "ui/pages/chat/top_messages/top_message_list_parts.h"
#include "ui/pages/chat/top_messages/top_message_list_presenter.h"

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

using namespace top_message_list_parts;

// ---- container ----

TopMessageListContainer::TopMessageListContainer(TopMessageListView *view, QWidget *parent)
    : QWidget(parent)
    , m_view(view)
{
    setObjectName(QStringLiteral("TopMessageListContainer"));
    setFixedSize(TopMessageListPresenter::kPanelWidth, TopMessageListPresenter::kPanelHeight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(16);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor::fromRgba(AppColors::dropShadow));
    setGraphicsEffect(shadow);
}

void TopMessageListContainer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(AppColors::panel));
    p.drawRoundedRect(QRectF(rect()), 8, 8);
}

} // namespace zeph
