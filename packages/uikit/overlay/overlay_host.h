#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {

/// The overlay layer of one top-level window: popups, tooltips, toasts and dialogs live here
/// instead of in separate windows. It is a transparent child covering the window and kept above
/// the window's other children. Only its interactive entries take the pointer: the layer's mask
/// is their union, so everything else reaches the views beneath. Entries that ignore the pointer
/// (tooltips) are stacked above it in the window.
class OverlayHost final : public QWidget {
    Q_OBJECT
public:
    enum class EntryKind { interactive, passThrough };

    /// The overlay of `widget`'s window, created on first use.
    [[nodiscard]] static OverlayHost *of(QWidget *widget);

    /// Shows `entry` in the overlay (taking ownership); its geometry is in overlay coordinates.
    void insert(QWidget *entry, EntryKind kind = EntryKind::interactive);
    /// Takes `entry` in as `insert` does but leaves it hidden, to be shown once it is whole.
    void insertHidden(QWidget *entry, EntryKind kind = EntryKind::interactive);
    /// Removes and deletes `entry`; unknown entries are ignored.
    void remove(QWidget *entry);
    /// Recomputes the pointer mask and the stacking (done on every entry move, resize, show, hide).
    void refresh();

    [[nodiscard]] QList<QWidget *> entries() const;
    /// `point` in `widget`'s coordinates, mapped into the overlay.
    [[nodiscard]] QPoint mapFromView(const QWidget *widget, const QPoint &point) const;
    /// Whether `widget` belongs to one of the overlay's entries.
    [[nodiscard]] bool contains(const QWidget *widget) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit OverlayHost(QWidget *window);
    /// Takes `entry` in as an entry of `kind` (its parent, its lists); shows nothing.
    void adopt(QWidget *entry, EntryKind kind);
    void restack();
    QList<QPointer<QWidget>> m_interactive;
    QList<QPointer<QWidget>> m_passThrough;
    bool m_restackQueued = false;
};

} // namespace ui
