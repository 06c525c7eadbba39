#include "ui/pages/setting/account/update_intro_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "constants/text_tools.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/inputs/multi_line_input.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

UpdateIntroContent::UpdateIntroContent(UpdateIntroContentProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_controller(new ui::TextEditingController(m_props.introduction, this))
{
    setObjectName(QStringLiteral("updateIntroContent"));
    setMinimumHeight(148);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    layout->addWidget(new ui::FixedText(
        {.text = QStringLiteral("自我介绍"), .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1}));
    layout->addSpacing(4);
    layout->addWidget(new ui::FixedText(
        {.text = QStringLiteral("200字以内，支持文字和表情"), .style = AppTextStyle::of(12, 400, AppColors::textSecondary), .height = 18, .maxLines = 1}));
    layout->addSpacing(14);
    m_input = new ui::MultiLineInput({.hintText = QStringLiteral("输入你的自我介绍"),
                                      .controller = m_controller,
                                      .onChanged = [this](const QString &) { render(); },
                                      .maxLength = kMaxLength});
    m_input->setObjectName(QStringLiteral("introInput"));
    // Room for the five lines the input grows to, so the buttons never move out of the dialog.
    m_input->setMinimumHeight(5 * 24 + 28);
    layout->addWidget(m_input);
    layout->addSpacing(15);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                  .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                  .height = 24,
                                  .action = [this] {
                                      if (m_props.onCancel) {
                                          const auto cancel = m_props.onCancel;
                                          cancel();
                                      }
                                  }});
    row->addWidget(m_cancel);
    row->addSpacing(24);
    m_save = new ui::BoxedText({.text = QStringLiteral("保存"), .height = 24});
    m_save->setObjectName(QStringLiteral("saveIntro"));
    row->addWidget(m_save);
    layout->addLayout(row);
    connect(m_controller, &ui::TextEditingController::textChanged, this, &UpdateIntroContent::render);
    render();
}

bool UpdateIntroContent::canSave() const
{
    return CharsetTool::charLength(m_controller->text()) <= kMaxLength;
}

void UpdateIntroContent::save()
{
    if (canSave() && m_props.onSave) {
        const auto onSave = m_props.onSave;
        onSave(m_controller->text());
    }
}

void UpdateIntroContent::render()
{
    const bool valid = canSave();
    ui::BoxedTextProps save{.text = QStringLiteral("保存"),
                            .style = AppTextStyle::of(16, 400, valid ? AppColors::textHighlight : AppColors::textSecondary),
                            .height = 24};
    save.disabled = !valid;
    if (valid) {
        save.action = [this] { this->save(); };
    }
    m_save->setProps(save);
}

} // namespace zeph
