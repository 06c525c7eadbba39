#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include "app_theme/app_colors.h"

namespace ui {

/// A vertical rule: a box of the width (and height, or the full height when none) in a colour.
class AppVerticalDivider : public QWidget {
    Q_OBJECT
public:
    explicit AppVerticalDivider(std::optional<qreal> height = std::nullopt,
                                QColor color = QColor::fromRgba(app_theme::AppColors::panel), qreal width = 1,
                                QWidget *parent = nullptr);
    [[nodiscard]] QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace ui
