#include "uikit/dialogs/prompt_dialog.h"

#include "uikit/dialogs/basic_dialog.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/boxed_rows/fixed_text_row.h"
#include "uikit/value_controls/radio_bar.h"
#include "app_theme/app_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using app_theme::AppColors;

namespace ui {

PromptDialog::PromptDialog(std::function<void(bool)> onNoMorePromptChanged, std::function<void()> onClose,
                           QWidget *parent)
    : QWidget(parent), m_onNoMorePromptChanged(std::move(onNoMorePromptChanged))
{
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 15, 0, 0);
    column->setSpacing(0);
    auto *hint = new QLabel(QStringLiteral("语音详情页收起到这里了，点击此处可以展开"));
    hint->setWordWrap(true);
    hint->setFixedWidth(228);
    hint->setFont(app_theme::AppTextStyle::of(14, 400, AppColors::textStandard).font());
    QPalette palette = hint->palette();
    palette.setColor(QPalette::WindowText, QColor::fromRgba(AppColors::textStandard));
    hint->setPalette(palette);
    column->addWidget(hint, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(16, 0, 0, 0);
    row->setSpacing(0);
    m_switch = new RadioBar({.label = QStringLiteral("不再提示"), .onChanged = [this](bool wanted) {
                                 if (m_onNoMorePromptChanged) {
                                     m_onNoMorePromptChanged(wanted);
                                 }
                             }});
    row->addWidget(m_switch);
    row->addSpacing(86);
    m_close = new BoxedText({.text = QStringLiteral("我知道了"),
                             .style = app_theme::AppTextStyle::of(14, 400, AppColors::textStandard),
                             .action = std::move(onClose)});
    row->addWidget(new FixedTextRow(m_close, 22));
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);

    m_dialog = new BasicDialog(QColor::fromRgba(AppColors::panel), content, 256, 118);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_dialog);
    m_dialog->hide();
}

void PromptDialog::setState(const PromptDialogState &state)
{
    if (state.noMorePrompt != m_state.noMorePrompt || !m_dialog->isVisibleTo(this)) {
        auto props = m_switch->props();
        props.checked = state.noMorePrompt;
        m_switch->setProps(props);
    }
    if (state.showToggleButtonPrompt != m_state.showToggleButtonPrompt || m_dialog->isHidden() == state.showToggleButtonPrompt) {
        m_dialog->setVisible(state.showToggleButtonPrompt);
        updateGeometry();
    }
    m_state = state;
}

QSize PromptDialog::sizeHint() const
{
    return m_state.showToggleButtonPrompt ? QSize(256, 118) : QSize(0, 0);
}

} // namespace ui
