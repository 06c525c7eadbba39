#include "ui/pages/area/area_setting/change_area_name.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "constants/text_tools.h"
#include "logic/bloc/area_detail_basic/area_detail_basic_bloc.h"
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

bool ChangeAreaName::isValidName(const QString &name)
{
    return !name.trimmed().isEmpty() && CharsetTool::charLength(name) <= kMaxLength;
}

ChangeAreaName::ChangeAreaName(AreaDetailBasicBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_controller(new ui::TextEditingController(bloc.state().areaName, this))
{
    setObjectName(QStringLiteral("changeAreaName"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    layout->addWidget(new ui::FixedText(
        {.text = QStringLiteral("更改域名"), .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1}));
    layout->addSpacing(18);
    m_input = new ui::UnderLineInput({.hintText = QStringLiteral("请输入域名"),
                                      .controller = m_controller,
                                      .onChanged = [this](const QString &name) {
                                          if (m_bloc && !m_bloc->isClosed()) {
                                              m_bloc->add(AreaDetailBasicChangeNameEvent{name});
                                          }
                                      },
                                      .maxLength = kMaxLength,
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
    connect(&bloc, &bloc::BlocBase::stateChanged, this, &ChangeAreaName::render);
    render();
}

void ChangeAreaName::submit()
{
    if (m_bloc && !m_bloc->isClosed() && isValidName(m_bloc->state().areaName)) {
        m_bloc->add(AreaDetailBasicSubmitNameEvent{});
    }
}

void ChangeAreaName::render()
{
    if (!m_bloc) {
        return;
    }
    const bool valid = isValidName(m_bloc->state().areaName);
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
