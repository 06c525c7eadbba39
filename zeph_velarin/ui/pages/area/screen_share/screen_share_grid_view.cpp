#include "ui/pages/area/screen_share/screen_share_grid_view.h"

#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/screen_share_source_cell.h"

#include <QGridLayout>

namespace zeph {

ScreenShareGridView::ScreenShareGridView(ScreenShareBloc &bloc, QList<qint64> ids, std::shared_ptr<ScreenShareThumbnails> thumbnails,
                                         QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_ids(std::move(ids))
{
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(kColumnGap - 2 * ScreenShareSourceCell::kFrame);
    grid->setVerticalSpacing(kRowGap);
    grid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    for (int i = 0; i < m_ids.size(); ++i) {
        const auto source = bloc.getSourceFromSourceId(m_ids[i]);
        auto *cell = new ScreenShareSourceCell(bloc, m_ids[i], source ? source->sourceShowName : QString(), thumbnails, this);
        grid->addWidget(cell, i / kColumns, i % kColumns);
        m_cells.append(cell);
    }
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareGridView::refresh);
    refresh();
}

void ScreenShareGridView::refresh()
{
    if (!m_bloc) {
        return;
    }
    const qint64 chosen = m_bloc->state().currentScreenShareSourceId;
    for (ScreenShareSourceCell *cell : std::as_const(m_cells)) {
        cell->setChosen(cell->sourceId() == chosen);
    }
}

} // namespace zeph
