#include "uikit/badges/framed_dot.h"

#include "uikit/badges/fix_dot.h"

namespace ui {

FramedDot::FramedDot(int count, bool highlight, QWidget *parent)
    : FramedDotWrapper(new FixDot(count, highlight), count, parent)
{
    m_dot = findChild<FixDot *>();
}

} // namespace ui
