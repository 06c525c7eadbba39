#include "ui/pages/chat/pages/welcome_page.h"

#include "app_theme/app_colors.h"

#include <QPainter>
#include <QSvgRenderer>

namespace zeph {
namespace {

constexpr QSize kPictureSize(240, 180);
constexpr int kTextGap = 16;
constexpr int kWelcomeTextSize = 14;
constexpr int kSideMargin = 16;

QFont welcomeTextFont(const QWidget &view)
{
    QFont font = view.font();
    font.setPixelSize(kWelcomeTextSize);
    return font;
}

} // namespace

WelcomePage::WelcomePage(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WelcomePage"));
    setAccessibleName(kText);
    setMinimumHeight(kPictureSize.height() + kTextGap + kWelcomeTextSize * 2);
}

QString WelcomePage::shownText() const
{
    return QFontMetrics(welcomeTextFont(*this)).elidedText(kText, Qt::ElideRight, std::max(0, width() - 2 * kSideMargin));
}

void WelcomePage::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = welcomeTextFont(*this);
    const int lineHeight = QFontMetrics(font).height();
    const int blockHeight = kPictureSize.height() + kTextGap + lineHeight;
    const int top = std::max(0, (height() - blockHeight) / 2);
    QSvgRenderer picture(kPicture);
    const QSize size = kPictureSize.scaled(std::max(1, std::min(kPictureSize.width(), width())), kPictureSize.height(),
                                           Qt::KeepAspectRatio);
    picture.render(&p, QRectF(QPointF((width() - size.width()) / 2.0, top), size));
    p.setFont(font);
    p.setPen(QColor::fromRgba(app_theme::AppColors::slateMuted));
    p.drawText(QRect(kSideMargin, top + kPictureSize.height() + kTextGap, width() - 2 * kSideMargin, lineHeight),
               Qt::AlignCenter, shownText());
}

} // namespace zeph
