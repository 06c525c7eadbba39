#include "dyn_mouse_scroll/source_scroll_view.h"

#include "dyn_mouse_scroll/source_scroll_bar.h"

namespace dyn_mouse_scroll {

SourceScrollView::SourceScrollView(QWidget *content, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBar(new SourceScrollBar(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content);
    setWidgetResizable(true);
}

} // namespace dyn_mouse_scroll
