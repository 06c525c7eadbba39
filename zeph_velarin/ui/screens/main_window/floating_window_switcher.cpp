#include "ui/screens/main_window/floating_window_switcher.h"

#include "env_service/env_service.h"
#include "ui/screens/main_window/main_window_nav.h"

#include <QVBoxLayout>

namespace zeph {

FloatingWindowSwitcher::FloatingWindowSwitcher(Build child, MainWindowNav *nav, QWidget *parent)
    : QWidget(parent), m_build(std::move(child)), m_logger(QStringLiteral("window_data_stream_builder"))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    apply(nav && nav->isVoiceFloatingWindow());
    if (nav) {
        connect(nav, &MainWindowNav::windowSwitched, this, &FloatingWindowSwitcher::apply);
    }
}

QSize FloatingWindowSwitcher::sizeHint() const
{
    return m_content ? m_content->sizeHint() : QSize(0, 0);
}

void FloatingWindowSwitcher::apply(bool floating)
{
    if (m_applied && floating == m_floating) {
        return;
    }
    m_applied = true;
    m_floating = floating;
    const bool empty = env_service::EnvService::enableForceVoiceFloatingWindowSizedBox() || floating;
    if (floating) {
        m_logger.info(QStringLiteral("current window is floatingWindow"));
    } else {
        m_logger.info(QStringLiteral("current window is not floatingWindow"));
    }
    if (empty) {
        delete m_content.data();
        updateGeometry();
        return;
    }
    if (!m_content && m_build) {
        m_content = m_build();
        if (m_content) {
            layout()->addWidget(m_content);
        }
    }
    updateGeometry();
}

} // namespace zeph
