#pragma once

#include "data/data/session_context.h"
#include "ui/widgets/user/application_view_sources.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <functional>

namespace gallery {

/// The application's people, pictures and cards, as the sheets without sources of their own show them.
inline const zeph::ViewSources &appViews()
{
    return zeph::installApplicationViewSources(zeph::SessionContext::application());
}

/// How a cell is driven before the sheet is captured.
enum class Drive { none, hover, press };

/// A dark page with a title, column headings and rows of cells; saved as one PNG.
class GallerySheet : public QWidget {
public:
    GallerySheet(const QString &title, const QStringList &columns);

    /// Adds a row: a label and one widget per column, each driven into its state.
    void addRow(const QString &label, const QList<std::pair<QWidget *, Drive>> &cells);
    /// Adds a free-standing widget spanning the row.
    void addWide(const QString &label, QWidget *widget);
    /// Lays out, drives the cells and writes `<folder>/<name>.png`.
    bool save(const QString &folder, const QString &name);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QGridLayout *m_grid;
    int m_row = 2;
    QList<std::pair<QWidget *, Drive>> m_driven;
};

/// Turns the event loop until `done` or `ms` have passed; what `done` says at the end.
bool waitOrTimeout(const std::function<bool()> &done, int ms = 3000);

/// A label showing `view` as it is drawn after `settleMs` of turns of the event loop.
QLabel *grabStill(QWidget *view, int settleMs);

} // namespace gallery
