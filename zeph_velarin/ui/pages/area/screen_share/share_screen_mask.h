#pragma once

#include <QWidget>

namespace zeph {

/// A shade strip along the top or bottom edge of a share preview: 60 high, from clear to half
/// black, darkest at the preview's edge.
class ShareScreenMask final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 60;

    explicit ShareScreenMask(bool isBottom, QWidget *parent = nullptr);
    [[nodiscard]] bool isBottom() const { return m_bottom; }
    [[nodiscard]] QSize sizeHint() const override { return {200, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_bottom;
};

} // namespace zeph
