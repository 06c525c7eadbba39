#pragma once
// The colours, labels, rows and links the onboarding pages share.

#include <QWidget>
#include <functional>
#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "uikit/buttons/button.h"
#include "uikit/inputs/single_line_input.h"
#include "ui/pages/user_onboard/back_and_icon.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph::onboard_parts {

inline const QColor kText = QColor::fromRgba(app_theme::AppColors::textBright);

inline const QColor kDimText = QColor::fromRgba(app_theme::AppColors::onboardDim);

inline QLabel *label(const QString &text, int pointSize, const QColor &color = kText, QWidget *parent = nullptr)
{
    auto *l = new QLabel(text, parent);
    QFont font = l->font();
    font.setPointSize(pointSize);
    l->setFont(font);
    QPalette palette = l->palette();
    palette.setColor(QPalette::WindowText, color);
    l->setPalette(palette);
    return l;
}

inline QVBoxLayout *column(QWidget *widget, int margin = 0)
{
    auto *layout = new QVBoxLayout(widget);
    layout->setContentsMargins(margin * 4, margin, margin * 4, margin / 2);
    layout->setSpacing(0);
    return layout;
}

inline void drawChevron(QPainter &painter, const QRectF &box, bool left, const QColor &color)
{
    QPen pen(color, 1.6);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    const QPointF c = box.center();
    const qreal d = box.height() / 4;
    if (left) {
        painter.drawPolyline(QPolygonF({{c.x() + d / 2, c.y() - d}, {c.x() - d / 2, c.y()}, {c.x() + d / 2, c.y() + d}}));
    } else {
        painter.drawPolyline(QPolygonF({{c.x() - d / 2, c.y() - d}, {c.x() + d / 2, c.y()}, {c.x() - d / 2, c.y() + d}}));
    }
}

/// The bottom row of a page: the back control at the left, an optional widget at the right.
inline QWidget *bottomRow(std::function<void()> onBack, QWidget *right)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new BackAndIcon(std::move(onBack)));
    layout->addStretch();
    if (right != nullptr) {
        layout->addWidget(right);
    }
    return row;
}

inline ui::Button *textLink(const QString &text, std::function<void()> action)
{
    auto *button = new ui::Button({.text = text, .height = 30, .action = std::move(action),
                                   .type = ui::ButtonType::colorNormalDefaultSquareButton});
    button->setObjectName(text);
    return button;
}

/// A toolkit button without an action shows itself unavailable.
inline void setAvailable(ui::Button *button, bool available, std::function<void()> action)
{
    if (button->isEnabled() == available && bool(button->props().action) == available) {
        return;
    }
    ui::ButtonProps props = button->props();
    props.action = available ? std::move(action) : std::function<void()>();
    button->setProps(props);
    button->setEnabled(available);
}

} // namespace zeph::onboard_parts
