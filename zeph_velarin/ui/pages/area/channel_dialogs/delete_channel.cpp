#include "ui/pages/area/channel_dialogs/delete_channel.h"

#include "logic/bloc/area/area_bloc.h"
#include "uikit/boxed_rows/boxed_text.h"
#include "ui/pages/area/channel_dialogs/channel_dialogs_parts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QPointer>

using app_theme::AppTextStyle;

namespace zeph {

using namespace channel_dialogs_parts;

DeleteChannel::DeleteChannel(Channel channel, AreaBloc *bloc, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("deleteChannel"));
    QVBoxLayout *layout = column(this);
    layout->addWidget(title(QStringLiteral("删除频道"), kDanger));
    layout->addSpacing(12);
    m_question = paragraph(QStringLiteral("确定要删除"), QLatin1Char(' ') + channel.name + QLatin1Char(' '),
                           QStringLiteral("频道吗?\n删除后无法恢复！"), 1.5, this);
    layout->addWidget(m_question);
    layout->addSpacing(20);
    QHBoxLayout *row = buttonRow();
    m_cancel = makeCancel(this, 36, 24);
    row->addWidget(m_cancel);
    row->addSpacing(14);
    QPointer<AreaBloc> target(bloc);
    const QString channelId = channel.id;
    m_delete = new ui::BoxedText({.text = QStringLiteral("删除频道"),
                                  .style = AppTextStyle::of(16, 400, kDanger),
                                  .width = 68,
                                  .height = 24,
                                  .action = [this, target, channelId] {
                                      if (target && !target->isClosed()) {
                                          target->add(AreaDeleteChannel{channelId});
                                      }
                                      popOf(this);
                                  },
                                  .warning = true});
    row->addWidget(m_delete);
    layout->addLayout(row);
}

} // namespace zeph
