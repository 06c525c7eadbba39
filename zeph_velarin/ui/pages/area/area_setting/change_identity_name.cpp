#include "ui/pages/area/area_setting/change_identity_name.h"

#include "logic/bloc/change_identity_name/change_identity_name_bloc.h"
#include "uikit/dialogs/rename_form.h"

#include <QVBoxLayout>

namespace zeph {

ChangeIdentityName::ChangeIdentityName(ChangeIdentityNameBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_form(new ui::RenameForm({.title = QStringLiteral("更改身份组名称"),
                                 .hint = QStringLiteral("请输入身份组名称"),
                                 .text = bloc.state().roleDetail.name,
                                 .maxLength = ChangeIdentityNameState::kMaxNameLength,
                                 .onChanged = [this](const QString &name) {
                                     if (m_bloc && !m_bloc->isClosed()) {
                                         m_bloc->add(ChangeIdentityNameTextEvent{name});
                                     }
                                 },
                                 .canSave = [this] { return m_bloc && !m_bloc->isClosed() && m_bloc->state().canSave(); },
                                 .onSave = [this] { m_bloc->add(ChangeIdentityNameSubmitEvent{}); }},
                                this))
{
    setObjectName(QStringLiteral("changeIdentityName"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    connect(&bloc, &bloc::BlocBase::stateChanged, m_form, &ui::RenameForm::refresh);
}

ui::UnderLineInput *ChangeIdentityName::input() const { return m_form->input(); }
ui::BoxedText *ChangeIdentityName::cancelButton() const { return m_form->cancelButton(); }
ui::BoxedText *ChangeIdentityName::saveButton() const { return m_form->saveButton(); }

} // namespace zeph
