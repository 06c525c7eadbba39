#include "uikit/small_views/copy_icon.h"

namespace ui {

CopyIcon::CopyIcon(QString text, std::function<void(const QString &)> copyWithNotice, QWidget *parent)
    : BoxedIcon({.source = QStringLiteral("assets/vectors/copy.svg")}, parent), m_text(std::move(text)),
      m_copy(std::move(copyWithNotice))
{
    BoxedIconProps props;
    props.source = QStringLiteral("assets/vectors/copy.svg");
    props.size = 28;
    props.tooltipOffset = QPointF(0, -5);
    props.onTap = [this] {
        if (!m_text.isEmpty() && m_copy) {
            m_copy(m_text);
        }
    };
    setProps(props);
}

} // namespace ui
