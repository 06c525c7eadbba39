#include "ui/pages/voice_floating_window/floating_window_builder.h"

#include "logic/bloc/nav/nav_service.h"

#include <QVBoxLayout>

namespace zeph {

FloatingWindowBuilder::FloatingWindowBuilder(Build build, QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_build(std::move(build))
    , m_child(child)
    , m_floating(NavService::instance().isVoiceFloatingWindow())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (child != nullptr) {
        child->setParent(this); // kept across builds; a build places it
        child->hide();
    }
    connect(&NavService::instance(), &NavService::windowSwitched, this, [this](bool floating) {
        if (floating != m_floating) {
            m_floating = floating;
            rebuild();
        }
    });
    rebuild();
}

void FloatingWindowBuilder::rebuild()
{
    if (m_child) {
        m_child->setParent(this);
        m_child->hide();
    }
    if (m_content && m_content != m_child) {
        delete m_content;
    }
    m_content = m_build ? m_build(this, m_floating, m_child) : m_child.data();
    ++m_builds;
    if (m_content) {
        layout()->addWidget(m_content);
        m_content->show();
    }
}

} // namespace zeph
