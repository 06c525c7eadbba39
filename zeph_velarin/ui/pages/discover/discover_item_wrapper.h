#pragma once

#include <QWidget>

namespace zeph {

/// A discovery cell's card: rounded, lighter while the pointer is over it.
class DiscoverItemWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit DiscoverItemWrapper(QWidget *parent = nullptr);
    void setHovering(bool hovering);
    [[nodiscard]] bool isHovering() const { return m_hovering; }
    [[nodiscard]] QColor cardColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_hovering = false;
};

} // namespace zeph
