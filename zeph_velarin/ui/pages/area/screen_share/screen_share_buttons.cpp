#include "ui/pages/area/screen_share/screen_share_buttons.h"

#include "logic/bloc/screen_share/screen_share_bloc.h"
#include "uikit/buttons/button.h"

#include <QHBoxLayout>

namespace zeph {

namespace {
constexpr int kShareButtonWidth = 96;
} // namespace

ScreenShareButtons::ScreenShareButtons(ScreenShareBloc &bloc, std::function<void()> stopLoopback, std::function<void()> close,
                                       QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_stopLoopback(std::move(stopLoopback))
    , m_close(std::move(close))
    , m_startTimes(bloc.state().broadcasterStartTimes)
{
    setFixedHeight(kHeight);
    ui::ButtonProps cancel;
    cancel.text = QStringLiteral("取消");
    cancel.height = kHeight;
    cancel.width = kShareButtonWidth;
    cancel.type = ui::ButtonType::colorLightNormalDefaultSquareButton;
    cancel.action = [this] {
        if (const std::function<void()> close = m_close) {
            close();
        }
    };
    m_cancel = new ui::Button(cancel, this);
    m_cancel->setObjectName(QStringLiteral("ScreenShareCancel"));
    m_start = new ui::Button({}, this);
    m_start->setObjectName(QStringLiteral("ScreenShareStart"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);
    row->addStretch();
    row->addWidget(m_cancel);
    row->addWidget(m_start);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ScreenShareButtons::refresh);
    m_dimensionText = QStringLiteral("-");
    refresh();
}

bool ScreenShareButtons::startEnabled() const
{
    return static_cast<bool>(m_start->props().action);
}

void ScreenShareButtons::refresh()
{
    if (!m_bloc) {
        return;
    }
    const ScreenShareState &state = m_bloc->state();
    if (state.broadcasterStartTimes != m_startTimes) {
        m_startTimes = state.broadcasterStartTimes;
        if (state.broadcasterResult) {
            if (const std::function<void()> close = m_close) {
                close();
            }
            return;
        }
    }
    // Redrawn only when the chosen resolution changes.
    const QString dimension = state.currentDimensionParam.toString();
    if (dimension == m_dimensionText) {
        return;
    }
    m_dimensionText = dimension;
    ui::ButtonProps start;
    start.text = QStringLiteral("开始共享");
    start.height = kHeight;
    start.width = kShareButtonWidth;
    start.type = ui::ButtonType::colorLightConfirmButton;
    if (state.currentDimensionParam.active) {
        start.action = [this] {
            if (const std::function<void()> stop = m_stopLoopback) {
                stop();
            }
            if (m_bloc && !m_bloc->isClosed()) {
                m_bloc->add(ScreenShareBroadcasterBegin{});
            }
        };
    }
    m_start->setProps(start);
}

} // namespace zeph
