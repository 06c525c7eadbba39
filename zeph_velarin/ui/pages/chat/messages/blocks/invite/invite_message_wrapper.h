#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

/// The invitation card frame around one child: a 1 px border, 4 px corners and a radial fill
/// darkening from the centre.
class InviteMessageWrapper final : public QWidget {
    Q_OBJECT
public:
    explicit InviteMessageWrapper(QWidget *child, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *child() const { return m_child; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPointer<QWidget> m_child;
};

} // namespace zeph
