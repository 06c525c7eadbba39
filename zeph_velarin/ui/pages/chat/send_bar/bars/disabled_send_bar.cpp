#include "ui/pages/chat/send_bar/bars/disabled_send_bar.h"

#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QPainter>

namespace zeph {

namespace {
constexpr int kDisabledBarGap = 10;
constexpr int kLineHeight = 36;
constexpr int kTextPixelSize = 16;
} // namespace

DisabledSendBar::DisabledSendBar(QString text, QWidget *trailing, QWidget *parent)
    : QWidget(parent)
    , m_text(std::move(text))
    , m_trailing(trailing)
{
    setObjectName(QStringLiteral("DisabledSendBar"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(kDisabledBarGap, 0, m_trailing != nullptr ? 0 : kDisabledBarGap, 0);
    row->setSpacing(0);
    row->addStretch(1);
    if (m_trailing != nullptr) {
        row->addWidget(m_trailing, 0, Qt::AlignTop);
    }
    setMinimumHeight(kLineHeight + 1 + kDisabledBarGap);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DisabledSendBar::setText(const QString &text)
{
    if (text != m_text) {
        m_text = text;
        update();
    }
}

QRect DisabledSendBar::textArea() const
{
    const int right = m_trailing != nullptr ? m_trailing->geometry().left() : width() - kDisabledBarGap;
    return {kDisabledBarGap, 0, std::max(0, right - kDisabledBarGap), kLineHeight};
}

void DisabledSendBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = textArea();
    QFont font = this->font();
    font.setPixelSize(kTextPixelSize);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(app_theme::AppColors::textSecondary));
    const QString shown = QFontMetrics(font).elidedText(m_text, Qt::ElideRight, area.width());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, shown);
    // The same bottom rule the normal bar draws under its field.
    painter.fillRect(QRect(area.left(), kLineHeight, area.width(), 1), QColor::fromRgba(app_theme::AppColors::faintLine));
}

} // namespace zeph
