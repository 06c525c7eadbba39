#pragma once

#include <QWidget>

namespace ui {

/// A box of a fixed height holding one child (normally a FixedText), so texts of neighbouring
/// rows share a line.
class FixedTextRow : public QWidget {
    Q_OBJECT
public:
    FixedTextRow(QWidget *child, qreal height, Qt::Alignment mainAxis = Qt::AlignLeft, QWidget *parent = nullptr);
};

} // namespace ui
