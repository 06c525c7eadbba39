#pragma once

#include <QWidget>

namespace zeph {

/// The popup's frame: a dark rounded panel holding the items in a column.
class SendBarPopupArea final : public QWidget {
    Q_OBJECT
public:
    explicit SendBarPopupArea(QList<QWidget *> items, QWidget *parent = nullptr);
    [[nodiscard]] const QList<QWidget *> &items() const { return m_items; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QList<QWidget *> m_items;
};

} // namespace zeph
