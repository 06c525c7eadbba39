#pragma once

#include <QHash>
#include <QScrollArea>

#include <functional>

namespace zeph {

/// A scrolling list of rows of one height that builds only the rows in view (pickers and the
/// invitation dialog may list thousands of people), as tall as its rows up to `maxHeight`;
/// `gap` pixels of each row's height are left free below it. A `maxHeight` of 0 takes the height
/// the layout gives instead.
class LazyRowList final : public QScrollArea {
    Q_OBJECT
public:
    using Builder = std::function<QWidget *(int index, QWidget *parent)>;

    LazyRowList(int rowHeight, int maxHeight, QWidget *parent = nullptr, int gap = 0);
    /// Replaces every row; the list goes back to its top unless `keepScroll` (then it stays
    /// where it was, as far as the new rows reach).
    void setRows(int count, Builder build, bool keepScroll = false);
    [[nodiscard]] int count() const { return m_count; }
    /// The rows built now, by index.
    [[nodiscard]] QList<QWidget *> builtRows() const;
    [[nodiscard]] QWidget *rowAt(int index) const { return m_built.value(index); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fill();
    int m_rowHeight;
    int m_gap;
    int m_maxHeight;
    int m_count = 0;
    Builder m_build;
    QWidget *m_body;
    QHash<int, QWidget *> m_built;
};

} // namespace zeph
