#include "uikit/dialogs/rename_form.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace ui {

RenameForm::RenameForm(RenameFormProps props, QWidget *parent)
    : QWidget(parent)
    , m_props(std::move(props))
    , m_controller(new TextEditingController(m_props.text, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    layout->addWidget(new FixedText(
        {.text = m_props.title, .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1}));
    layout->addSpacing(18);
    m_input = new UnderLineInput({.hintText = m_props.hint,
                                  .controller = m_controller,
                                  .onChanged = [this](const QString &name) {
                                      if (m_props.onChanged) {
                                          m_props.onChanged(name);
                                      }
                                  },
                                  .maxLength = m_props.maxLength,
                                  .onSubmitted = [this](const QString &) { save(); },
                                  .showCounter = m_props.showCounter});
    layout->addWidget(m_input);
    layout->addSpacing(15);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_cancel = new BoxedText({.text = QStringLiteral("取消"),
                              .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                              .height = 24,
                              .action = [this] {
                                  if (auto *route = DialogRoute::of(this)) {
                                      route->pop();
                                  }
                              }});
    row->addWidget(m_cancel);
    row->addSpacing(24);
    m_save = new BoxedText({.text = QStringLiteral("保存"), .height = 24});
    row->addWidget(m_save);
    layout->addLayout(row);
    refresh();
}

bool RenameForm::saveable() const { return m_props.canSave && m_props.canSave(); }

void RenameForm::save()
{
    if (saveable() && m_props.onSave) {
        m_props.onSave();
    }
}

void RenameForm::refresh()
{
    const bool valid = saveable();
    BoxedTextProps save{.text = QStringLiteral("保存"),
                        .style = AppTextStyle::of(16, 400, valid ? AppColors::textHighlight : AppColors::textSecondary),
                        .height = 24};
    save.disabled = !valid;
    if (valid) {
        save.action = [this] { this->save(); };
    }
    m_save->setProps(save);
}

} // namespace ui
