#include "ui/pages/setting/account/update_name_content.h"

#include "app_theme/app_colors.h"
#include "app_theme/app_text_style.h"
#include "constants/text_tools.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/cubit/account/account_update_name_cubit.h"
#include "ui/boxed_rows/boxed_text.h"
#include "ui/dialogs/dialog_route.h"
#include "ui/inputs/text_editing_controller.h"
#include "ui/inputs/input_field.h"
#include "ui/inputs/under_line_input.h"
#include "ui/text_and_icons/fixed_text.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

UpdateNameContent::UpdateNameContent(UserBloc &user, AccountUpdateNameCubit &cubit, std::function<void()> onSaved, QWidget *parent)
    : QWidget(parent)
    , m_cubit(&cubit)
    , m_onSaved(std::move(onSaved))
    , m_controller(new ui::TextEditingController(user.state().name, this))
    , m_name(user.state().name)
{
    setObjectName(QStringLiteral("updateNameContent"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 13);
    layout->setSpacing(0);
    layout->addWidget(new ui::FixedText(
        {.text = QStringLiteral("更改用户名"), .style = AppTextStyle::of(18, 500, AppColors::textStandard), .height = 26, .maxLines = 1}));
    layout->addSpacing(18);
    m_input = new ui::UnderLineInput({.hintText = QStringLiteral("请输入用户名"),
                                      .controller = m_controller,
                                      .maxLength = AccountUpdateNameCubit::kNameLimit,
                                      .onSubmitted = [this](const QString &) { save(); },
                                      .showCounter = true});
    m_input->setObjectName(QStringLiteral("nameInput"));
    // The name is ready for typing as the dialog opens.
    QTimer::singleShot(0, m_input->field(), [field = QPointer<QWidget>(m_input->field())] {
        if (field) {
            field->setFocus();
        }
    });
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
    m_save->setObjectName(QStringLiteral("saveName"));
    row->addWidget(m_save);
    layout->addLayout(row);

    // Typing and a text set by the owner both reach the holder.
    connect(m_controller, &ui::TextEditingController::textChanged, this, [this](const QString &name) {
        m_name = name;
        if (m_cubit && !m_cubit->isClosed()) {
            m_cubit->nameEdited(name);
        }
        render();
    });
    cubit.init(user.state().isVip());
    cubit.nameEdited(m_name);
    connect(&cubit, &bloc::BlocBase::stateChanged, this, &UpdateNameContent::render);
    render();
}

bool UpdateNameContent::acceptable() const
{
    return m_cubit && m_cubit->state().nameValidated && !m_name.trimmed().isEmpty()
        && CharsetTool::charLength(m_name) <= AccountUpdateNameCubit::kNameLimit;
}

void UpdateNameContent::save()
{
    if (!acceptable() || m_cubit->isClosed()) {
        return;
    }
    auto sending = m_cubit->updateName(m_name); // started, not awaited: the page reacts to the state
    if (m_onSaved) {
        m_onSaved();
    }
}

void UpdateNameContent::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgba(AppColors::panel));
    painter.drawRoundedRect(QRectF(rect()), 8, 8);
}

void UpdateNameContent::render()
{
    const bool valid = acceptable();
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
