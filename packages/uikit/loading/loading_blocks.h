#pragma once

#include <QWidget>

namespace ui {

/// A row of placeholder bars: one per width when separate, else one bar as wide as all widths
/// together; each bar is followed by an 8-px gap.
class LoadingBlocks : public QWidget {
    Q_OBJECT
public:
    LoadingBlocks(qreal height, bool separate, const QList<qreal> &widths, QWidget *parent = nullptr);
};

} // namespace ui
