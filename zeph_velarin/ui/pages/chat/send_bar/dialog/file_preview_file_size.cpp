#include "ui/pages/chat/send_bar/dialog/file_preview_file_size.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "data/models/file_size_text.h"
#include "ui/pages/chat/send_bar/dialog/file_preview_parts.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>

#include <utility>

namespace zeph {

using app_theme::AppColors;
using app_theme::AppTextStyle;

using namespace file_preview_parts;

FilePreviewFileSize::FilePreviewFileSize(QString path, QWidget *parent)
    : QWidget(parent)
    , m_path(std::move(path))
    , m_label(textLabel(fileSizeText(0), AppTextStyle::of(12, 400, AppColors::textSecondary)))
{
    setFixedHeight(20);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_label);
    row->addStretch(1);
}

QString FilePreviewFileSize::text() const
{
    return m_label->text();
}

void FilePreviewFileSize::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_read) {
        m_read = true;
        m_label->setText(fileSizeText(QFileInfo(m_path).size()));
    }
}

} // namespace zeph
