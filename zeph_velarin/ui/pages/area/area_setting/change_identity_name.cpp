#include "ui/pages/area/area_setting/change_identity_name.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "logic/bloc/change_identity_name/change_identity_name_bloc.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/inputs/text_editing_controller.h"
#include "ui/inputs/under_line_input.h"
#include "ui/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

ChangeIdentityName::ChangeIdentityName(ChangeIdentityNameBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_controller(new ui::TextEditingController(bloc.state().roleDetail.name, this))
{
    setObjectName(QStringLiteral("changeAreaName"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    layout->addWidget(new ui::FixedText(
        {.text = QStringLiteral("更改身份组名称"), .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1}));
    layout->addSpacing(18);
    m_input = new ui::UnderLineInput({.hintText = QStringLiteral("请输入身份组名称"),
                                      .controller = m_controller,
                                      .onChanged = [this](const QString &name) {
                                          if (m_bloc && !m_bloc->isClosed()) {
                                              m_bloc->add(ChangeIdentityNameTextEvent{name});
                                          }
                                      },
                                      .maxLength = ChangeIdentityNameState::kMaxNameLength,
                                      .onSubmitted = [this](const QString &) { submit(); },
                                      .showCounter = true});
    layout->addWidget(m_input);
    layout->addSpacing(15);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    m_cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                  .style = AppTextStyle::of(16, 400, AppColors::textSecondary),
                                  .height = 24,
                                  .action = [this] {
                                      if (auto *route = ui::DialogRoute::of(this)) {
                                          route->pop();
                                      }
                                  }});
    row->addWidget(m_cancel);
    row->addSpacing(24);
    m_save = new ui::BoxedText({.text = QStringLiteral("保存"), .height = 24});
    row->addWidget(m_save);
    layout->addLayout(row);
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ChangeIdentityName::render);
    render();
}

void ChangeIdentityName::submit()
{
    if (m_bloc && !m_bloc->isClosed() && m_bloc->state().canSave()) {
        m_bloc->add(ChangeIdentityNameSubmitEvent{});
    }
}

void ChangeIdentityName::render()
{
    if (!m_bloc) {
        return;
    }
    const bool valid = m_bloc->state().canSave();
    ui::BoxedTextProps save{.text = QStringLiteral("保存"),
                            .style = AppTextStyle::of(16, 400, valid ? AppColors::textHighlight : AppColors::textSecondary),
                            .height = 24};
    save.disabled = !valid;
    if (valid) {
        save.action = [this] { submit(); };
    }
    m_save->setProps(save);
}

} // namespace zeph
