#pragma once

#include <QWidget>

namespace zeph {

/// One segment of the level bar: 2 x 14 with rounded ends, green when lit, half white when not.
class MicrophoneTesterItem final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 2;
    static constexpr int kHeight = 14;

    explicit MicrophoneTesterItem(QWidget *parent = nullptr);
    void setLit(bool lit);
    [[nodiscard]] bool isLit() const { return m_lit; }
    [[nodiscard]] QSize sizeHint() const override { return {kWidth, kHeight}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_lit = false;
};

} // namespace zeph
