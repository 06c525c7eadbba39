#include "ui/pages/login/login_background.h"

#include "app_theme/app_colors.h"
#include "start_marks/start_marks.h"

#include <QPainter>
#include <QPainterPath>

namespace zeph {

// ---- background ----

LoginBackground::LoginBackground(QWidget *page, QWidget *overlay, bool rounded, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
    , m_overlay(overlay)
    , m_rounded(rounded)
{
    setFixedSize(630, 380);
    m_page->setParent(this);
    m_page->setGeometry(0, 0, 630, 380);
    if (m_overlay != nullptr) {
        m_overlay->setParent(this);
        m_overlay->setGeometry(rect());
        m_overlay->raise();
    }
}

void LoginBackground::paintEvent(QPaintEvent *)
{
    start_marks::mark("login-ready");
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath area;
    if (m_rounded) {
        area.addRoundedRect(QRectF(rect()), 8, 8);
    } else {
        area.addRect(QRectF(rect()));
    }
    painter.fillPath(area, QColor::fromRgba(app_theme::AppColors::window));
}

void LoginBackground::resizeEvent(QResizeEvent *)
{
    m_page->setGeometry(width() - 630, 0, 630, 380);
    if (m_overlay != nullptr) {
        m_overlay->setGeometry(rect());
    }
}

} // namespace zeph
