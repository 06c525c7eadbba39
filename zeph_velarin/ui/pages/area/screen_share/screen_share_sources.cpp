#include "ui/pages/area/screen_share/screen_share_sources.h"

#include "app_theme/app_colors.h"
#include "app_theme/style_sheets.h"
#include "dyn_mouse_scroll/source_scroll_view.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/screen_share_grid_view.h"
#include "ui/pages/area/screen_share/screen_share_screen_check.h"
#include "ui/pages/area/screen_share/screen_share_source_title.h"
#include "ui/pages/area/screen_share/screen_share_thumbnails.h"
#include "ui/pages/area/screen_share/share_paint.h"

#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

namespace {
constexpr int kSpinner = 28;
} // namespace

ScreenShareSources::ScreenShareSources(ScreenShareBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_thumbnails(std::make_shared<ScreenShareThumbnails>())
    , m_column(new QVBoxLayout(this))
{
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareSources::refresh);
    rebuild();
}

ScreenShareSources::~ScreenShareSources() = default;

void ScreenShareSources::refresh()
{
    if (!m_bloc) {
        return;
    }
    const ScreenShareState &state = m_bloc->state();
    if (state.sourcesState != m_shown || state.isWindowSourcePage != m_windowPage || state.sourceListing != m_listing) {
        rebuild();
    }
}

void ScreenShareSources::rebuild()
{
    const ScreenShareState &state = m_bloc->state();
    m_shown = state.sourcesState;
    m_windowPage = state.isWindowSourcePage;
    m_listing = state.sourceListing;
    if (m_content != nullptr) {
        m_column->removeWidget(m_content);
        m_content->hide();
        m_content->deleteLater();
    }
    m_content = nullptr;
    m_title = nullptr;
    m_grid = nullptr;
    m_check = nullptr;
    if (m_shown == ScreenSourcesState::screenSourcesCompleted) {
        m_content = new QWidget(this);
        auto *column = new QVBoxLayout(m_content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        m_title = new ScreenShareSourceTitle(*m_bloc, m_content);
        column->addWidget(m_title);
        auto *area = new QWidget;
        auto *areaColumn = new QVBoxLayout(area);
        areaColumn->setContentsMargins(0, 0, 0, 0);
        areaColumn->setSpacing(0);
        m_grid = new ScreenShareGridView(*m_bloc, m_windowPage ? m_bloc->windowSourceIdList() : m_bloc->screenSourceIdList(),
                                         m_thumbnails, area);
        areaColumn->addWidget(m_grid);
        if (!m_windowPage) {
            m_check = new ScreenShareScreenCheck(*m_bloc, area);
            areaColumn->addWidget(m_check);
        }
        areaColumn->addStretch();
        auto *scroll = new dyn_mouse_scroll::SourceScrollView(area, m_content);
        scroll->setStyleSheet(app_theme::scrollAreaStyleSheet(app_theme::ScrollBarTheme::panel()));
        column->addWidget(scroll, 1);
        m_column->addWidget(m_content, 1);
    }
    update();
}

void ScreenShareSources::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (m_shown == ScreenSourcesState::screenSourcesLoading) {
        QPen pen(QColor::fromRgba(app_theme::AppColors::accent), 3);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        painter.drawArc(QRectF((width() - kSpinner) / 2.0, (height() - kSpinner) / 2.0, kSpinner, kSpinner), 90 * 16, -270 * 16);
    } else if (m_shown == ScreenSourcesState::screenSourcesFailed) {
        share_paint::text(painter, QRectF(rect()), QStringLiteral("加载失败"), QColor::fromRgba(app_theme::AppColors::lightTextSecondary), 14,
                          400, Qt::AlignCenter);
    }
}

} // namespace zeph
