#pragma once

#include <QWidget>

#include <functional>

namespace ui {

/// One of seven message skeletons chosen at random each time it is built, then a 22-px gap.
class RandomMessageLoadingBlock : public QWidget {
    Q_OBJECT
public:
    /// `pick` returns an index below its argument; by default a uniform random one.
    explicit RandomMessageLoadingBlock(QWidget *parent = nullptr, std::function<int(int)> pick = {});

    [[nodiscard]] static const QList<QList<QList<qreal>>> &layouts();
    [[nodiscard]] int layoutIndex() const { return m_index; }

private:
    int m_index;
};

} // namespace ui
