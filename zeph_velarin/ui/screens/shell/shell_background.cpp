#include "ui/screens/shell/shell_background.h"

#include "app_theme/app_colors.h"
#include "ui/screens/shell/shell_window_parts.h"

#include <QPainter>

namespace zeph {

namespace {

using zeph::shell_window_parts::fill;

} // namespace

ShellBackground::ShellBackground(QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ShellBackground"));
    setMinimumSize(kSize);
    auto *layout = fill(this, nullptr);
    if (child != nullptr) {
        layout->addWidget(child, 0, Qt::AlignHCenter | Qt::AlignTop);
    }
}

void ShellBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, QColor::fromRgba(app_theme::AppColors::pageEmpty));
    shade.setColorAt(1, QColor::fromRgba(app_theme::AppColors::window));
    painter.fillRect(rect(), shade);
}

} // namespace zeph
