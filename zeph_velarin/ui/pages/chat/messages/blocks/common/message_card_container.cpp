#include "ui/pages/chat/messages/blocks/common/message_card_container.h"

#include "app_theme/app_text_style.h"
#include "app_theme/message_theme.h"
#include "app_theme/theme_data_helper.h"
#include "uikit/loading/progress_bar.h"
#include "ui/pages/chat/messages/blocks/common/media_palette.h"
#include "uikit/text_and_icons/icon_painter.h"

#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace zeph {
namespace {

constexpr int kPad = 10;
constexpr int kCardIcon = 48;
constexpr int kTrailingRoom = 40;
constexpr int kHeight = 68;
constexpr int kHeightWithBar = 70;

QFont cardFont(int size)
{
    return app_theme::AppTextStyle::of(size, 400, app_theme::AppColors::textStandard).font();
}

app_theme::MessageTheme themeOf(const QWidget *widget)
{
    try {
        return app_theme::ThemeDataHelper::getTheme<app_theme::MessageTheme>(widget);
    } catch (const app_theme::ThemeDataError &) {
        return app_theme::MessageTheme::timeline();
    }
}

int textLeft()
{
    return kPad + kCardIcon + kPad;
}

} // namespace

std::pair<QString, QString> CardTitle::split(const QString &title, qreal titleMaxWidth)
{
    const int n = titleMaxWidth > 150 ? 10 : 5;
    if (title.size() < n) {
        return {title, QString()};
    }
    int cut = int(title.size()) - n;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, title);
    graphemes.setPosition(cut);
    if (!graphemes.isAtBoundary()) {
        cut = int(graphemes.toPreviousBoundary());
        cut = std::max(cut, 0);
    }
    return {title.left(cut), title.mid(cut)};
}

QString CardTitle::shown(const QString &title, qreal titleMaxWidth, int width)
{
    const auto [left, right] = split(title, titleMaxWidth);
    const QFontMetrics fm(cardFont(14));
    const int room = std::max(0, width - fm.horizontalAdvance(right));
    return (left.isEmpty() ? QString() : fm.elidedText(left, Qt::ElideRight, room)) + right;
}

MessageCardContainer::MessageCardContainer(MessageCardProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
{
    m_bar = new ui::ProgressBar(m_props.progress, ui::ProgressBarStyle::media(), this);
    setProps(m_props);
}

QSize MessageCardContainer::sizeFor(const MessageCardProps &props, int maxWidth)
{
    const auto theme = app_theme::MessageTheme::timeline();
    const QFontMetrics title(cardFont(14));
    const QFontMetrics description(cardFont(14));
    const int texts = std::max(std::min(title.horizontalAdvance(props.title), int(theme.cardTitleMaxWidth)),
                               description.horizontalAdvance(props.description));
    // A title that has to shrink takes the widest card.
    const bool cut = title.horizontalAdvance(props.title) > int(theme.cardTitleMaxWidth);
    const int natural = cut ? int(theme.cardMaxWidth) : textLeft() + texts + kTrailingRoom + kPad;
    const int width = std::clamp(natural, int(theme.cardMinWidth), int(theme.cardMaxWidth));
    return {std::max(1, std::min(width, maxWidth)), props.showProgressBar ? kHeightWithBar : kHeight};
}

void MessageCardContainer::setProps(MessageCardProps props)
{
    m_props = std::move(props);
    // The red bar lies over the progress bar: the failure is what shows.
    m_bar->setVisible(m_props.showProgressBar && !m_props.errorMark);
    m_bar->setValue(m_props.progress);
    place();
    update();
}

void MessageCardContainer::setTrailing(QWidget *trailing)
{
    if (m_trailing == trailing) {
        return;
    }
    delete m_trailing;
    m_trailing = trailing;
    if (m_trailing) {
        m_trailing->setParent(this);
        m_trailing->show();
    }
    place();
}

void MessageCardContainer::resizeEvent(QResizeEvent *)
{
    place();
}

void MessageCardContainer::place()
{
    m_bar->setGeometry(0, kHeight, width(), 2);
    if (m_trailing) {
        const QSize hint = m_trailing->sizeHint();
        m_trailing->setGeometry(width() - kPad - hint.width(), (kHeight - hint.height()) / 2, hint.width(), hint.height());
        m_trailing->raise();
    }
}

void MessageCardContainer::paintEvent(QPaintEvent *)
{
    const auto theme = themeOf(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(theme.cardBackgroundColor);
    p.drawRoundedRect(QRectF(rect()), 4, 4);

    const QRectF tile(kPad, (kHeight - kCardIcon) / 2.0, kCardIcon, kCardIcon);
    p.setBrush(theme.cardIconBackgroundColor);
    p.drawRoundedRect(tile, 4, 4);
    ui::IconPainter::paint(p, tile,
                           m_props.kind == MessageCardTypes::music ? QStringLiteral("assets/vectors/chat/preview_music.svg")
                                                                   : QStringLiteral("assets/vectors/chat/preview_file.svg"),
                           ui::BoxFit::contain, QColor::fromRgba(media_palette::cardIconTint));

    const int left = textLeft();
    const int textWidth = std::max(0, width() - left - kTrailingRoom - kPad);
    const int titleWidth = std::min(textWidth, int(theme.cardTitleMaxWidth));
    p.setFont(cardFont(14));
    p.setPen(QColor::fromRgba(app_theme::AppColors::textStandard));
    p.drawText(QRect(left, kHeight / 2 - 22, titleWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
               CardTitle::shown(m_props.title, theme.cardTitleMaxWidth, titleWidth));
    p.setPen(QColor::fromRgba(app_theme::AppColors::textDisabled));
    p.drawText(QRect(left, kHeight / 2, textWidth, 20), Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetrics(cardFont(14)).elidedText(m_props.description, Qt::ElideRight, textWidth));
    if (m_props.errorMark) {
        // Over the progress bar when both show.
        p.fillRect(QRect(0, height() - 2, width(), 2), QColor::fromRgba(media_palette::errorBar));
    }
}

} // namespace zeph
