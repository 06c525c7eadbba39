#include "ui/pages/area/channel_dialogs/delete_group.h"

#include "logic/bloc/area/area_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPointer>

using app_theme::AppTextStyle;

namespace zeph {

using namespace channel_dialogs_parts;

DeleteGroup::DeleteGroup(QString groupName, QString groupId, QString areaId, AreaBloc *bloc, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("deleteGroup"));
    QVBoxLayout *layout = column(this);
    layout->addWidget(title(QStringLiteral("删除分类"), kDanger));
    layout->addSpacing(12);
    m_question = paragraph(QStringLiteral("确定要删除"), QLatin1Char(' ') + groupName + QStringLiteral(" 分类吗?\n"),
                           QStringLiteral("删除后无法恢复\n删除后该分类下的频道不再属于任何分类"), 1.4, this);
    m_question->setFixedWidth(318);
    layout->addWidget(m_question);
    layout->addSpacing(20);
    QHBoxLayout *row = buttonRow();
    m_cancel = makeCancel(this, 36, 24);
    row->addWidget(m_cancel);
    row->addSpacing(24);
    QPointer<AreaBloc> target(bloc);
    m_delete = new ui::BoxedText({.text = QStringLiteral("删除分类"),
                                  .style = AppTextStyle::of(16, 400, kDanger),
                                  .width = 68,
                                  .height = 24,
                                  .action = [this, target, groupId, areaId] {
                                      if (target && !target->isClosed()) {
                                          target->add(AreaDeleteGroup{groupId, areaId});
                                      }
                                      popOf(this);
                                  },
                                  .warning = true});
    row->addWidget(m_delete);
    layout->addLayout(row);
}

} // namespace zeph
