#include "ui/pages/area/join_channel/join_channel_dialog.h"

#include "app_theme/app_colors.h"
#include "logic/cubit/join_channel/area_join_channel_cubit.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/dialog_route.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "uikit/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

JoinChannelDialog::JoinChannelDialog(AreaJoinChannelCubit &cubit, QWidget *parent)
    : QWidget(parent)
    , m_cubit(&cubit)
    , m_controller(new ui::TextEditingController({}, this))
{
    setObjectName(QStringLiteral("joinChannelDialog"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 13);
    column->setSpacing(0);
    m_title = new ui::FixedText({.height = 26, .maxLines = 1});
    column->addWidget(m_title);
    column->addSpacing(19);
    m_input = new ui::UnderLineInput({.hintText = QStringLiteral("请输入密码"),
                                      .controller = m_controller,
                                      .onChanged = [this](const QString &text) {
                                          if (m_cubit) {
                                              m_cubit->passwordEdited(text);
                                          }
                                      },
                                      .maxLength = AreaJoinChannelCubit::kMaxPasswordLength,
                                      .onSubmitted = [this](const QString &) {
                                          if (m_cubit && m_cubit->state().passwordValidated) {
                                              submit();
                                          }
                                      },
                                      .showCounter = true,
                                      .characterLimitation = ui::InputCharacterLimitation::digitsOnly});
    column->addWidget(m_input);
    column->addSpacing(13);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addStretch(1);
    m_cancel = new ui::BoxedText({.text = QStringLiteral("取消"),
                                  .style = AppTextStyle::of(14, 400, AppColors::textSecondary),
                                  .height = 24,
                                  .action = [this] {
                                      if (auto *route = ui::DialogRoute::of(this)) {
                                          route->pop();
                                      }
                                  }});
    row->addWidget(m_cancel);
    row->addSpacing(32);
    m_confirm = new ui::BoxedText({.text = QStringLiteral("确认"), .height = 24});
    row->addWidget(m_confirm);
    column->addLayout(row);
    connect(&cubit, &bloc::BlocBase::stateChanged, this, &JoinChannelDialog::render);
    render();
}

void JoinChannelDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_focused) {
        // The route takes the focus when it opens; the password goes into the input at once.
        m_focused = true;
        m_input->setFocus(Qt::OtherFocusReason);
    }
}

bool JoinChannelDialog::canConfirm() const
{
    return m_cubit && m_cubit->state().passwordValidated && !m_cubit->state().password.trimmed().isEmpty();
}

void JoinChannelDialog::render()
{
    if (!m_cubit) {
        return;
    }
    const AreaJoinChannelState &state = m_cubit->state();
    const bool error = !state.errorMessage.isEmpty();
    m_title->setProps({.text = error ? state.errorMessage : QStringLiteral("输入频道密码"),
                       .style = AppTextStyle::of(18, 500, error ? AppColors::error : AppColors::textStandard),
                       .height = 26,
                       .maxLines = 1,
                       .error = error});
    ui::BoxedTextProps confirm{.text = QStringLiteral("确认"), .style = AppTextStyle::of(14, 400, AppColors::textStandard), .height = 24};
    confirm.disabled = !canConfirm();
    if (!confirm.disabled) {
        confirm.action = [this] { submit(); };
    }
    m_confirm->setProps(confirm);
}

void JoinChannelDialog::submit()
{
    if (m_cubit) {
        m_cubit->tryJoinChannel(m_cubit->state().password); // the listener closes the dialog on success
    }
}

} // namespace zeph
