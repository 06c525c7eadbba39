#include "ui/pages/area/channel_dialogs/create_categories.h"

#include "app_theme/app_colors.h"
#include "logic/bloc/create_edit_group/create_edit_group_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "uikit/inputs/text_editing_controller.h"
#include "uikit/inputs/under_line_input.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs_parts.h"

using app_theme::AppColors;
using app_theme::AppTextStyle;

namespace zeph {

using namespace channel_dialogs_parts;

CreateCategories::CreateCategories(CreateEditGroupBloc &bloc, QWidget *parent)
    : QWidget(parent)
    , m_bloc(&bloc)
    , m_controller(new ui::TextEditingController(bloc.state().categoriesName, this))
{
    setObjectName(QStringLiteral("createCategories"));
    const bool edit = bloc.state().editOrCreateState == EditOrCreateState::edit;
    QVBoxLayout *layout = column(this);
    layout->addWidget(title(edit ? QStringLiteral("编辑分类") : QStringLiteral("创建分类"), AppColors::textStandard));
    layout->addSpacing(16);
    m_input = new ui::UnderLineInput({.hintText = QStringLiteral("分类名称"),
                                      .controller = m_controller,
                                      .onChanged = [this](const QString &name) {
                                          if (m_bloc && !m_bloc->isClosed()) {
                                              m_bloc->add(UpdateCreateEditGroup{name});
                                          }
                                      },
                                      .maxLength = CreateEditGroupState::kMaxNameLength,
                                      .onSubmitted = [this](const QString &) { createOrEditGroup(); },
                                      .showCounter = true});
    m_input->setObjectName(QStringLiteral("categoryName"));
    m_input->field()->setAccessibleName(QStringLiteral("分类名称"));
    layout->addWidget(m_input);
    layout->addSpacing(16);
    QHBoxLayout *row = buttonRow();
    m_cancel = makeCancel(this, {}, 24);
    m_cancel->setObjectName(QStringLiteral("categoryCancel"));
    row->addWidget(m_cancel);
    row->addSpacing(24);
    m_save = new ui::BoxedText({.text = QStringLiteral("保存"), .height = 24});
    m_save->setObjectName(QStringLiteral("categorySave"));
    row->addWidget(m_save);
    layout->addLayout(row);
    connect(&bloc, &CreateEditGroupBloc::stateChanged, this, &CreateCategories::render);
    render();
    setFixedSize(kChannelDialogWidth, sizeHint().height());
}

void CreateCategories::createOrEditGroup()
{
    if (!m_bloc || m_bloc->isClosed() || !m_bloc->state().canSave()) {
        return;
    }
    if (m_bloc->state().editOrCreateState == EditOrCreateState::edit) {
        m_bloc->add(EditGroupSubmit{});
    } else {
        m_bloc->add(CreateGroupSubmit{});
    }
}

void CreateCategories::render()
{
    if (!m_bloc) {
        return;
    }
    const bool can = m_bloc->state().canSave();
    ui::BoxedTextProps save{.text = QStringLiteral("保存"),
                            .style = AppTextStyle::of(16, 400, can ? AppColors::textHighlight : kDimText),
                            .height = 24};
    save.disabled = !can;
    if (can) {
        save.action = [this] { createOrEditGroup(); };
    }
    m_save->setProps(save);
}

} // namespace zeph
