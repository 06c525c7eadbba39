#pragma once

#include <QHBoxLayout>
#include <QWidget>

#include <optional>

namespace ui {

/// A row of views of a fixed height (and width, when given), children vertically centred by
/// default.
class BoxedRow : public QWidget {
    Q_OBJECT
public:
    BoxedRow(const QList<QWidget *> &children, qreal height, std::optional<qreal> width = std::nullopt,
             Qt::Alignment mainAxis = Qt::AlignLeft, Qt::Alignment crossAxis = Qt::AlignVCenter,
             QWidget *parent = nullptr);

    [[nodiscard]] QHBoxLayout *row() const { return m_row; }

private:
    QHBoxLayout *m_row;
};

} // namespace ui
