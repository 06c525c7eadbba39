#include "uikit/small_views/empty_result.h"

#include "app_theme/app_text_style.h"
#include "app_theme/theme_data_helper.h"
#include "timing/durations.h"
#include "uikit/text_and_icons/fixed_text.h"
#include "uikit/text_and_icons/icon_painter.h"
#include "app_theme/app_colors.h"

#include <QPainter>
#include <QTimer>

using app_theme::AppColors;

namespace ui {
namespace {

using namespace std::chrono_literals;

const QString kDots = QStringLiteral("...");
constexpr int kMaxRounds = 1000;

} // namespace

EmptyResult::EmptyResult(EmptyResultProps props, QWidget *parent) : QWidget(parent), m_props(std::move(props))
{
    if (isSearching()) {
        m_typing = new QTimer(this);
        m_typing->setSingleShot(true);
        connect(m_typing, &QTimer::timeout, this, &EmptyResult::typeNext);
        m_typing->start(timing::scaled(500ms));
    }
}

void EmptyResult::typeNext()
{
    if (m_typed < kDots.size()) {
        ++m_typed;
        update();
        // After the last dot the round rests for a second before it starts again.
        m_typing->start(m_typed == kDots.size() ? timing::scaled(1000ms) : timing::scaled(500ms));
        return;
    }
    if (++m_rounds >= kMaxRounds) {
        return;
    }
    m_typed = 0;
    update();
    m_typing->start(timing::scaled(500ms));
}

QString EmptyResult::shownCaption() const
{
    return isSearching() ? searching + kDots.left(m_typed) : m_props.caption;
}

qreal EmptyResult::captionSize() const
{
    return !isSearching() && app_theme::ThemeDataHelper::lightDialog(this) ? 12 : m_props.fontSize;
}

QColor EmptyResult::captionColor() const
{
    return QColor::fromRgba(!isSearching() && app_theme::ThemeDataHelper::lightDialog(this) ? AppColors::lightTextDisabled : AppColors::textSecondary);
}

qreal EmptyResult::contentHeight() const
{
    const qreal gap = qMax<qreal>(0, m_props.topGap);
    const qreal caption = (isSearching() ? 0 : 4) + captionSize() + 8;
    return gap + m_props.imageHeight + caption;
}

QRectF EmptyResult::imageRect() const
{
    const qreal gap = qMax<qreal>(0, m_props.topGap);
    const qreal top = (m_props.alignment & Qt::AlignTop) ? 0 : qMax<qreal>(0, (height() - contentHeight()) / 2);
    return {(width() - m_props.imageWidth) / 2, top + gap, m_props.imageWidth, m_props.imageHeight};
}

QSize EmptyResult::sizeHint() const
{
    return QSizeF(qMax<qreal>(m_props.imageWidth, 120), contentHeight()).toSize();
}

void EmptyResult::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF image = imageRect();
    IconPainter::paint(painter, image, m_props.image, BoxFit::fill, std::nullopt);
    FixedTextProps caption;
    caption.text = shownCaption();
    caption.style = app_theme::AppTextStyle::of(captionSize(), 400, captionColor().rgba());
    caption.width = width();
    caption.alignment = Qt::AlignHCenter;
    caption.maxLines = 1;
    if (isSearching()) {
        // The dots grow to the right of a fixed "搜索中".
        FixedTextProps full = caption;
        full.text = searching + kDots;
        full.width.reset();
        const qreal fullWidth = FixedText::measure(full).width();
        caption.alignment = Qt::AlignLeft;
        caption.width = fullWidth;
        FixedText::paint(painter,
                         QRectF((width() - fullWidth) / 2, image.bottom(), fullWidth, FixedText::rowHeight(caption)),
                         caption);
        return;
    }
    FixedText::paint(painter, QRectF(0, image.bottom() + 4, width(), FixedText::rowHeight(caption)), caption);
}

} // namespace ui
