#include "ui/pages/area/small_views/permission_header.h"

#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QLabel>

namespace zeph {

PermissionHeader::PermissionHeader(const QString &text, const QString &objectName, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(objectName);
    setMaximumWidth(558);
    setFixedHeight(22);
    auto *label = new QLabel(text);
    QFont font = label->font();
    font.setPixelSize(14);
    font.setWeight(QFont::Medium);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(app_theme::AppColors::textSecondary));
    label->setPalette(palette);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addStretch(1);
}

} // namespace zeph
