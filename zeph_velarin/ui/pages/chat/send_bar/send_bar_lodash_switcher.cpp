#include "ui/pages/chat/send_bar/send_bar_lodash_switcher.h"

#include "app_theme/app_colors.h"
#include "ui/pages/chat/send_bar/send_bar_view_parts.h"

#include <QApplication>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

using namespace send_bar_view_parts;

// ---- underline, scroll view, hint ----

SendBarLodashSwitcher::SendBarLodashSwitcher(QWidget *child, QWidget *parent)
    : QWidget(parent)
    , m_child(child)
    , m_lodash(new Line(AppColors::faintLine))
{
    setObjectName(QStringLiteral("SendBarLodashSwitcher"));
    m_lodash->setObjectName(QStringLiteral("SendBarLodash"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(child);
    column->addWidget(m_lodash);
    m_focusChanges = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        const bool inside = now && (now == m_child || m_child->isAncestorOf(now));
        if (inside != m_focusNotifier) {
            m_focusNotifier = inside;
            static_cast<Line *>(m_lodash)->setColor(inside ? AppColors::faintLine : AppColors::rule);
        }
    });
}

SendBarLodashSwitcher::~SendBarLodashSwitcher()
{
    disconnect(m_focusChanges);
}

} // namespace zeph
