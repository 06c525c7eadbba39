#include "ui/pages/chat/messages/small_views/emoji_panel_title.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"

#include <QPainter>

namespace zeph {
namespace {

QFont headingFont()
{
    return app_theme::AppTextStyle::of(10, 400, app_theme::AppColors::textStandard).font();
}

} // namespace

EmojiPanelTitle::EmojiPanelTitle(QString data, QWidget *parent)
    : QWidget(parent)
    , m_data(std::move(data))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(kHeight);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize EmojiPanelTitle::sizeHint() const
{
    return {kIndent + QFontMetrics(headingFont()).horizontalAdvance(m_data), kHeight};
}

QString EmojiPanelTitle::shownText() const
{
    return QFontMetrics(headingFont()).elidedText(m_data, Qt::ElideRight, std::max(0, width() - kIndent));
}

void EmojiPanelTitle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(headingFont());
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    painter.drawText(QRect(kIndent, 0, std::max(0, width() - kIndent), height()), Qt::AlignLeft | Qt::AlignVCenter,
                     shownText());
}

} // namespace zeph
