#include "ui/pages/area/create_channel/channel_group_selector.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/create_channel/create_channel_bloc.h"
#include "select/select.h"

#include <QVBoxLayout>

namespace zeph {

ChannelGroupSelector::ChannelGroupSelector(CreateChannelBloc &dialog, AreaBloc *area, QWidget *parent)
    : QWidget(parent)
    , m_dialog(&dialog)
    , m_area(area)
{
    setObjectName(QStringLiteral("channelGroupSelector"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_select = new select_ui::Select<QString>({}, this);
    layout->addWidget(m_select);
    if (m_area) {
        connect(m_area, &AreaBloc::stateChanged, this, &ChannelGroupSelector::followArea);
    }
    connect(&dialog, &CreateChannelBloc::stateChanged, this, [this] {
        if (m_dialog && m_dialog->state().selectGroupId != m_shownValue) {
            render();
        }
    });
    followArea();
}

void ChannelGroupSelector::choose(const QString &groupId)
{
    m_userChose = true;
    if (m_dialog && !m_dialog->isClosed()) {
        m_dialog->add(CreateChannelChangedSelectedId{groupId});
    }
}

void ChannelGroupSelector::followArea()
{
    if (!m_area || !m_dialog) {
        return;
    }
    const QList<ChannelGroup> &groups = m_area->state().groupList;
    // Most changes of the area's state leave the groups alone: compare before rebuilding.
    bool same = groups.size() == m_groups.size();
    for (qsizetype i = 0; same && i < groups.size(); ++i) {
        same = groups[i].id == m_groups[i].first && groups[i].name == m_groups[i].second;
    }
    if (same && m_optionBuilds > 0) {
        return;
    }
    m_groups.clear();
    m_groups.reserve(groups.size());
    for (const ChannelGroup &group : groups) {
        m_groups.append({group.id, group.name});
    }
    if (!m_userChose && m_dialog->state().selectGroupId.isEmpty() && !m_groups.isEmpty() && !m_dialog->isClosed()) {
        m_dialog->add(CreateChannelChangedSelectedId{m_groups.first().first});
    }
    render();
}

void ChannelGroupSelector::render()
{
    if (!m_dialog) {
        return;
    }
    ++m_optionBuilds;
    select_ui::SelectConfig<QString> config;
    for (const auto &[id, name] : std::as_const(m_groups)) {
        config.options.append(select_ui::Option<QString>{id, name, {}, {}});
    }
    m_shownValue = m_dialog->state().selectGroupId;
    if (!m_shownValue.isEmpty()) {
        config.value = m_shownValue;
    }
    config.placeholder = QStringLiteral("选择频道分类");
    config.visibleRows = 6;
    QPointer<ChannelGroupSelector> self(this);
    config.onChanged = [self](std::optional<QString> id) {
        if (self) {
            self->choose(id.value_or(QString()));
        }
    };
    m_select->setConfig(std::move(config));
}

} // namespace zeph
