#include "ui/pages/chat/top_messages/empty_top_message.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/top_messages/top_message_list_parts.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zeph {

using namespace top_message_list_parts;

// ---- empty ----

EmptyTopMessage::EmptyTopMessage(QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 65, 0, 0);
    column->setSpacing(0);
    auto *picture = new QLabel;
    picture->setFixedSize(100, 100);
    picture->setPixmap(QPixmap::fromImage(ui::IconPainter::render(QStringLiteral("assets/rasters/empty_session.svg"),
                                                                  QSizeF(100, 100), ui::BoxFit::contain, std::nullopt)));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto *text = label(QStringLiteral("当前频道暂无置顶消息"), 12, 400, AppColors::textSecondary);
    text->setObjectName(QStringLiteral("emptyText"));
    column->addWidget(text, 0, Qt::AlignHCenter);
    column->addStretch(1);
}

} // namespace zeph
