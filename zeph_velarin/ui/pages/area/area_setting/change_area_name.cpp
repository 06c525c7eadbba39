#include "ui/pages/area/area_setting/change_area_name.h"

#include "constants/text_tools.h"
#include "logic/bloc/area_detail_basic/area_detail_basic_bloc.h"
#include "uikit/dialogs/rename_form.h"

#include <QVBoxLayout>

namespace zeph {

bool ChangeAreaName::isValidName(const QString &name)
{
    return !name.trimmed().isEmpty() && CharsetTool::charLength(name) <= kMaxLength;
}

ChangeAreaName::ChangeAreaName(AreaDetailBasicBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_form(new ui::RenameForm({.title = QStringLiteral("更改域名"),
                                 .hint = QStringLiteral("请输入域名"),
                                 .text = bloc.state().areaName,
                                 .maxLength = kMaxLength,
                                 .onChanged = [this](const QString &name) {
                                     if (m_bloc && !m_bloc->isClosed()) {
                                         m_bloc->add(AreaDetailBasicChangeNameEvent{name});
                                     }
                                 },
                                 .canSave = [this] {
                                     return m_bloc && !m_bloc->isClosed() && isValidName(m_bloc->state().areaName);
                                 },
                                 .onSave = [this] { m_bloc->add(AreaDetailBasicSubmitNameEvent{}); }},
                                this))
{
    setObjectName(QStringLiteral("changeAreaName"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_form);
    connect(&bloc, &bloc::BlocBase::stateChanged, m_form, &ui::RenameForm::refresh);
}

ui::UnderLineInput *ChangeAreaName::input() const { return m_form->input(); }
ui::BoxedText *ChangeAreaName::cancelButton() const { return m_form->cancelButton(); }
ui::BoxedText *ChangeAreaName::saveButton() const { return m_form->saveButton(); }

} // namespace zeph
