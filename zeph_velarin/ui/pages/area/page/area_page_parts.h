#pragma once

#include "logic/bloc/area/area_state.h"
#include "uikit/text_and_icons/styled_label.h"

#include <QLabel>
#include <QPainter>
#include <QWidget>

#include <optional>

namespace zeph::area_page_parts {

// Small parts the views of the area page share.

inline QLabel *label(const QString &text, int px, QRgb color, int weight = 400)
{
    return ui::styledLabel(text, px, color, weight);
}

class Divider final : public QWidget {
public:
    explicit Divider(QRgb color, QWidget *parent = nullptr)
        : QWidget(parent)
        , m_color(color)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), QColor::fromRgba(m_color)); }

private:
    QRgb m_color;
};

inline std::optional<Channel> channelOf(const AreaState &state)
{
    return state.selectedTextChannel();
}

} // namespace zeph::area_page_parts
