#include "ui/screens/main_window/default_main_window.h"

#include "app_theme/app_colors.h"
#include "ui/screens/main_window/main_window_layout.h"
#include "ui/screens/main_window/tray_wrapper.h"

#include <QResizeEvent>

namespace zeph {

DefaultMainWindow::DefaultMainWindow(MainWindowNav *nav, MainWindowSlots panels, WindowWrapper::InputFix inputFix,
                                     QWidget *parent)
    : QWidget(parent)
{
    auto listener = panels.invitationListener;
    m_layout = new MainWindowLayout(nav, std::move(panels));
    m_tray = new TrayWrapper(true, m_layout);
    m_wrapper = new WindowWrapper(m_tray, nav, std::move(inputFix));
    m_content = listener ? listener(m_wrapper) : m_wrapper;
    m_content->setParent(this);

    m_cover = new QWidget(this);
    m_cover->setObjectName(QStringLiteral("fullScreenCover"));
    m_cover->setAutoFillBackground(true);
    QPalette palette = m_cover->palette();
    palette.setColor(QPalette::Window, QColor::fromRgba(app_theme::AppColors::black));
    m_cover->setPalette(palette);
    m_cover->hide();
}

void DefaultMainWindow::setFullScreenCover(bool on)
{
    m_cover->setVisible(on);
    if (on) {
        m_cover->raise();
    }
}

bool DefaultMainWindow::hasFullScreenCover() const
{
    return !m_cover->isHidden();
}

void DefaultMainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_content->setGeometry(rect());
    m_cover->setGeometry(rect());
}

} // namespace zeph
