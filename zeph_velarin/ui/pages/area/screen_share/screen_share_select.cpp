#include "ui/pages/area/screen_share/screen_share_select.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/screen_share_select_item.h"
#include "ui/pages/area/screen_share/share_paint.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

namespace zeph {

namespace {
constexpr int kHeader = 34;
} // namespace

ScreenShareSelect::ScreenShareSelect(ScreenShareBloc &bloc, SelectType type, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_type(type)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, kHeader, 0, 0);
    column->setSpacing(0);
    auto *box = new QWidget(this);
    box->setFixedHeight(ScreenShareSelectItem::kHeight + 8);
    m_row = new QHBoxLayout(box);
    m_row->setContentsMargins(0, 0, 0, 0);
    m_row->setSpacing(6);
    column->addWidget(box);
    column->addStretch();
    // The options are taken once the picker is in place, as the lists stand then.
    QTimer::singleShot(0, this, &ScreenShareSelect::takeOptions);
}

QString ScreenShareSelect::label() const
{
    return m_type == SelectType::dimensions ? QStringLiteral("分辨率") : QStringLiteral("帧率");
}

void ScreenShareSelect::takeOptions()
{
    if (!m_bloc) {
        return;
    }
    const bool dimensions = m_type == SelectType::dimensions;
    const QList<ScreenShareParam> options = dimensions ? m_bloc->currentDimensionsParamsList() : m_bloc->currentFrameRateParamsList();
    const std::optional<ScreenShareParam> chosen = dimensions ? m_bloc->defaultDimensionsParams() : m_bloc->defaultFrameRateParams();
    m_selectedName = chosen ? chosen->paramName : QString();
    for (const ScreenShareParam &option : options) {
        auto *item = new ScreenShareSelectItem(option, [this](const ScreenShareParam &param) { choose(param); });
        m_row->addWidget(item, 1);
        m_items.append(item);
    }
    markSelected();
}

void ScreenShareSelect::choose(const ScreenShareParam &param)
{
    m_selectedName = param.paramName;
    markSelected();
    if (m_bloc && !m_bloc->isClosed()) {
        m_bloc->add(ScreenShareCurrentSelectedUpdate{!param.isDimensions(), param});
    }
}

void ScreenShareSelect::markSelected()
{
    for (ScreenShareSelectItem *item : std::as_const(m_items)) {
        item->setSelected(!m_selectedName.isEmpty() && item->param().paramName == m_selectedName);
    }
}

void ScreenShareSelect::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    share_paint::text(painter, QRectF(0, 0, width(), kHeader), label(), QColor::fromRgba(app_theme::AppColors::lightText), 14, 500);
}

} // namespace zeph
