#include "ui/pages/area/page/area_page_not_yet.h"

#include "uikit/boxed_rows/boxed_text_with_icon_back.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "app_theme/app_colors.h"

#include <QKeyEvent>
#include <QPainter>

namespace zeph {

AreaPageNotYet::AreaPageNotYet(const QString &title, std::function<void()> back, QWidget *parent)
    : QWidget(parent)
    , m_title(title)
    , m_back(std::move(back))
{
    setObjectName(QStringLiteral("areaPageNotYet"));
    setFocusPolicy(Qt::StrongFocus);
    auto *backButton = new ui::BoxedTextWithIconBack([this] {
        if (auto back = m_back) {
            back();
        }
    }, this);
    backButton->move(24, 24);
}

void AreaPageNotYet::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(app_theme::AppColors::window));
    const QRectF middle(0, height() / 2.0 - 40, width(), 80);
    ui::FixedText::paint(painter, QRectF(middle.left(), middle.top(), middle.width(), 40),
                         ui::FixedTextProps{.text = m_title,
                                            .style = app_theme::AppTextStyle::of(20, 500, app_theme::AppColors::textStandard),
                                            .width = middle.width(),
                                            .height = 40,
                                            .centred = true});
    ui::FixedText::paint(painter, QRectF(middle.left(), middle.top() + 40, middle.width(), 30),
                         ui::FixedTextProps{.text = m_title + QStringLiteral("暂未开放"),
                                            .style = app_theme::AppTextStyle::of(14, 400, app_theme::AppColors::textSecondary),
                                            .width = middle.width(),
                                            .height = 30,
                                            .centred = true});
}

void AreaPageNotYet::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && m_back) {
        auto back = m_back; // going back deletes this page
        back();
        return;
    }
    QWidget::keyPressEvent(event);
}

void AreaPageNotYet::showEvent(QShowEvent *)
{
    // Escape reaches the page without a click first.
    setFocus(Qt::OtherFocusReason);
}

} // namespace zeph
