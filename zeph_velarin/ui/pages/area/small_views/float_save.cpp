#include "ui/pages/area/small_views/float_save.h"

#include "app_theme/app_colors.h"
#include "uikit/boxed_rows/boxed_text.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace zeph {

using app_theme::AppColors;

namespace {

ui::BoxedText *textButton(const QString &text, QRgb color, std::function<void()> action,
                          std::optional<ui::ButtonTextType> type = std::nullopt, std::optional<qreal> width = std::nullopt)
{
    ui::BoxedTextProps props;
    props.text = text;
    props.style = app_theme::AppTextStyle::of(16, 400, color);
    props.height = 40;
    props.width = width;
    props.centred = true;
    props.action = std::move(action);
    props.buttonTextType = type;
    return new ui::BoxedText(props);
}

} // namespace

FloatSave::FloatSave(Props props, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("FloatSave"));
    setFixedSize(566, 80);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 0);
    column->setSpacing(0);
    auto *box = new QWidget;
    box->setFixedSize(566, 60);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    if (props.showLockMessage) {
        auto *lock = new QLabel(props.lockMessage);
        lock->setObjectName(QStringLiteral("floatSaveLock"));
        QFont font = lock->font();
        font.setPixelSize(16);
        lock->setFont(font);
        QPalette palette = lock->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::error));
        lock->setPalette(palette);
        row->addWidget(lock);
        m_lock = lock;
    }
    row->addStretch(1);
    if (props.editing) {
        m_cancel = textButton(QStringLiteral("取消"), AppColors::textSecondary, std::move(props.onCancel),
                              ui::ButtonTextType::cancelButtonType, 72);
        row->addWidget(m_cancel);
        m_save = textButton(QStringLiteral("保存更改"), AppColors::textHighlight, std::move(props.onSave));
        row->addWidget(m_save);
    } else if (props.showEditButton) {
        m_edit = textButton(props.editLabel, AppColors::accent, std::move(props.onEdit), ui::ButtonTextType::lightColorButtonType);
        row->addWidget(m_edit);
    }
    column->addWidget(box);
}

void FloatSave::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(0, 0, width(), 1), QColor::fromRgba(AppColors::hoverVeil));
}

} // namespace zeph
