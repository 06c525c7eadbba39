#pragma once

#include <QWidget>

namespace ui {

/// A frame in `window` with 2 px of padding around a count mark, so the mark stands out from the
/// picture it overlaps; corner radius 7 around a plain dot and 12 around a count pill.
class FramedDotWrapper : public QWidget {
    Q_OBJECT
public:
    FramedDotWrapper(QWidget *dot, int count, QWidget *parent = nullptr);

    [[nodiscard]] static qreal radius(int count) { return count < 1 ? 7 : 12; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_count;
};

} // namespace ui
