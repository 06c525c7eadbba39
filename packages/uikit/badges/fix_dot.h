#pragma once

#include <QWidget>

namespace ui {

/// The count mark: an 8-px dot for counts below 1, else a pill with the count ("99+" from 100),
/// red when highlighted and grey otherwise.
class FixDot : public QWidget {
    Q_OBJECT
public:
    FixDot(int count, bool highlight, QWidget *parent = nullptr);

    void setCount(int count, bool highlight);
    [[nodiscard]] static QString text(int count);
    [[nodiscard]] static qreal horizontalPadding(int count);
    [[nodiscard]] static QSizeF extent(int count);
    [[nodiscard]] static QColor color(bool highlight);
    static void paint(QPainter &painter, const QPointF &topLeft, int count, bool highlight);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_count;
    bool m_highlight;
};

} // namespace ui
