#include "ui/pages/chat/send_bar/dialog/file_preview_file_name.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "ui/pages/chat/send_bar/dialog/file_preview_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace zeph {

using app_theme::AppColors;
using app_theme::AppTextStyle;

using namespace file_preview_parts;

namespace {

constexpr int kNameTail = 10;

/// A one-line text cut with an ellipsis to the width it gets.
class ElidingLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.setFont(font());
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }
};

} // namespace

// ---- name and size lines ----

std::pair<QString, QString> FilePreviewFileName::split(const QString &name)
{
    if (name.size() < kNameTail) {
        return {name, QString()};
    }
    return {name.left(name.size() - kNameTail), name.right(kNameTail)};
}

FilePreviewFileName::FilePreviewFileName(const QString &name, QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(22);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const auto style = AppTextStyle::of(14, 400, AppColors::textStandard);
    const auto [head, tail] = split(name);
    m_head = new ElidingLabel(head);
    m_head->setFont(style.font());
    QPalette palette = m_head->palette();
    palette.setColor(QPalette::WindowText, style.color);
    m_head->setPalette(palette);
    m_head->setObjectName(QStringLiteral("FilePreviewFileNameHead"));
    m_head->setMinimumWidth(0);
    m_head->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_head->setProperty("fullText", head);
    row->addWidget(m_head, 1);
    if (!tail.isEmpty()) {
        m_tail = textLabel(tail, style);
        m_tail->setObjectName(QStringLiteral("FilePreviewFileNameTail"));
        row->addWidget(m_tail);
        m_head->setMaximumWidth(QFontMetrics(style.font()).horizontalAdvance(head) + 1);
        row->addStretch(0);
    }
}

QString FilePreviewFileName::headText() const
{
    return m_head->property("fullText").toString();
}

QString FilePreviewFileName::tailText() const
{
    return m_tail ? m_tail->text() : QString();
}

} // namespace zeph
