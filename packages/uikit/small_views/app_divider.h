#pragma once

#include <QColor>
#include <QWidget>

#include <optional>
#include "app_theme/app_colors.h"

namespace ui {

/// A horizontal rule: a box of the height (and width, or the full width when none) in a colour.
class AppDivider : public QWidget {
    Q_OBJECT
public:
    explicit AppDivider(qreal height = 1, std::optional<qreal> width = std::nullopt,
                        QColor color = QColor::fromRgba(app_theme::AppColors::rule), QWidget *parent = nullptr);
    void setColor(QColor color);
    [[nodiscard]] QColor color() const { return m_color; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_color;
};

} // namespace ui
