#pragma once

#include <QWidget>

namespace ui {

/// A message skeleton: a 30-px disc, then the header row of separate 14-px bars and one 16-px
/// bar per text line.
class MessageLoadingBlock : public QWidget {
    Q_OBJECT
public:
    explicit MessageLoadingBlock(const QList<QList<qreal>> &rows, QWidget *parent = nullptr);
};

} // namespace ui
