#pragma once

#include "uikit/badges/framed_dot_wrapper.h"

namespace ui {

class FixDot;

/// A count mark inside its frame, as the navigation bar's area icons carry it.
class FramedDot : public FramedDotWrapper {
    Q_OBJECT
public:
    FramedDot(int count, bool highlight, QWidget *parent = nullptr);

    [[nodiscard]] FixDot *dot() const { return m_dot; }

private:
    FixDot *m_dot;
};

} // namespace ui
