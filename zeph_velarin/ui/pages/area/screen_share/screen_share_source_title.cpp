#include "ui/pages/area/screen_share/screen_share_source_title.h"

#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "ui/pages/area/screen_share/screen_share_source_tab.h"
#include "ui/pages/area/screen_share/share_icon.h"
#include "uikit/tooltips/tooltip_wrapper.h"

#include <QHBoxLayout>

namespace zeph {

ScreenShareSourceTitle::ScreenShareSourceTitle(ScreenShareBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
{
    setFixedHeight(kHeight);
    const auto change = [this](bool isWindow) {
        if (m_bloc && !m_bloc->isClosed()) {
            m_bloc->add(ScreenShareSourceIndexChange{isWindow});
        }
    };
    m_windows = new ScreenShareSourceTab(QStringLiteral("程序"), [change] { change(true); }, this);
    m_screens = new ScreenShareSourceTab(QStringLiteral("屏幕"), [change] { change(false); }, this);
    auto *mark = new ShareIcon(QStringLiteral("assets/vectors/screen_share/screen_share_question.svg"), QSize(16, 16), this);
    mark->setObjectName(QStringLiteral("ScreenShareSourceQuestion"));
    ui::TooltipWrapperProps tip;
    tip.text = QStringLiteral("若无法共享全屏游戏程序，可将游戏设置为【无边框全屏】");
    tip.maxSize = QSizeF(200, 200);
    tip.maxLines = 3;
    tip.offset = QPointF(0, 8);
    new ui::TooltipWrapper(mark, tip);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(m_windows);
    row->addWidget(mark, 0, Qt::AlignTop);
    row->addSpacing(8);
    row->addWidget(m_screens);
    row->addStretch();
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareSourceTitle::refresh);
    refresh();
}

void ScreenShareSourceTitle::refresh()
{
    if (!m_bloc) {
        return;
    }
    const bool windows = m_bloc->state().isWindowSourcePage;
    m_windows->setSelected(windows);
    m_screens->setSelected(!windows);
}

} // namespace zeph
