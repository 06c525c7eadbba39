#include "ui/pages/setting/account/update_name_content.h"

#include "app_theme/app_colors.h"
#include "constants/text_tools.h"
#include "logic/bloc/user/user_bloc.h"
#include "logic/cubit/account/account_update_name_cubit.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/dialogs/rename_form.h"
#include "uikit/inputs/input_field.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"

#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using app_theme::AppColors;

namespace zeph {

UpdateNameContent::UpdateNameContent(UserBloc &user, AccountUpdateNameCubit &cubit, std::function<void()> onSaved, QWidget *parent)
    : QWidget(parent)
    , m_cubit(&cubit)
    , m_onSaved(std::move(onSaved))
    , m_name(user.state().name)
    , m_form(new ui::RenameForm({.title = QStringLiteral("更改用户名"),
                                 .hint = QStringLiteral("请输入用户名"),
                                 .text = user.state().name,
                                 .maxLength = AccountUpdateNameCubit::kNameLimit,
                                 .canSave = [this] { return acceptable(); },
                                 .onSave = [this] { save(); }},
                                this))
{
    setObjectName(QStringLiteral("updateNameContent"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    input()->setObjectName(QStringLiteral("nameInput"));
    saveButton()->setObjectName(QStringLiteral("saveName"));
    // The name is ready for typing as the dialog opens.
    QTimer::singleShot(0, input()->field(), [field = QPointer<QWidget>(input()->field())] {
        if (field) {
            field->setFocus();
        }
    });

    // Typing and a text set by the owner both reach the holder.
    connect(controller(), &ui::TextEditingController::textChanged, this, [this](const QString &name) {
        m_name = name;
        if (m_cubit && !m_cubit->isClosed()) {
            m_cubit->nameEdited(name);
        }
        m_form->refresh();
    });
    cubit.init(user.state().isVip());
    cubit.nameEdited(m_name);
    connect(&cubit, &bloc::BlocBase::stateChanged, m_form, &ui::RenameForm::refresh);
    m_form->refresh();
}

ui::UnderLineInput *UpdateNameContent::input() const { return m_form->input(); }
ui::TextEditingController *UpdateNameContent::controller() const { return m_form->controller(); }
ui::BoxedText *UpdateNameContent::saveButton() const { return m_form->saveButton(); }
ui::BoxedText *UpdateNameContent::cancelButton() const { return m_form->cancelButton(); }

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

} // namespace zeph
