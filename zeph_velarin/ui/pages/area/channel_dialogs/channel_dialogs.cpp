#include "ui/pages/area/channel_dialogs/channel_dialogs.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/create_edit_group/create_edit_group_bloc.h"
#include "logic/cubit/channel_copy/copy_channel_holder.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/channel_dialogs/copy_channel.h"
#include "ui/pages/area/channel_dialogs/create_categories.h"
#include "ui/pages/area/channel_dialogs/delete_channel.h"
#include "ui/pages/area/channel_dialogs/delete_group.h"

#include <QPointer>

namespace zeph {

namespace {

ui::DialogRoute *openChannelDialog(QWidget *context, const std::function<QWidget *()> &build)
{
    return ui::openBasicDialog(
        context, [build](ui::DialogRoute &) { return build(); }, ui::BasicDialogOptions{.width = kChannelDialogWidth});
}

} // namespace

ui::DialogRoute *openCopyChannelDialog(QWidget *context, AreaBloc *bloc, CopyChannelHolder *holder)
{
    if (holder == nullptr) {
        return nullptr;
    }
    QPointer<CopyChannelHolder> copy(holder);
    ui::DialogRoute *route = openChannelDialog(context, [copy] { return new CopyChannel(*copy); });
    if (route == nullptr) {
        return nullptr;
    }
    QPointer<AreaBloc> target(bloc);
    QPointer<ui::DialogRoute> open(route);
    QObject::connect(holder, &CopyChannelHolder::changed, route, [copy, target, open] {
        if (!copy || !open || !open->isOpen()) {
            return;
        }
        const CopyChannelView &view = copy->view();
        if (view.status == CreateStatus::succeeded) {
            if (view.newChannelId && target && !target->isClosed()) {
                Channel channel = view.source;
                channel.id = *view.newChannelId;
                channel.name = view.nameToSend();
                QString groupId;
                for (const ChannelGroup &group : target->state().groupList) {
                    if (group.children.contains(view.source.id)) {
                        groupId = group.id;
                        break;
                    }
                }
                target->add(AreaAddChannel{channel, groupId});
            }
            open->pop();
        } else if (view.status == CreateStatus::failed) {
            open->pop();
        }
    });
    return route;
}

ui::DialogRoute *openCategoryDialog(QWidget *context, AreaBloc *bloc, AuthDataProvider &identity,
                                    const std::optional<ChannelGroup> &group)
{
    if (bloc == nullptr || bloc->isClosed()) {
        return nullptr;
    }
    CreateEditGroupBloc::Options options;
    if (group) {
        options = {.categoriesName = group->name, .editOrCreateState = EditOrCreateState::edit, .groupId = group->id};
    }
    auto *holder = new CreateEditGroupBloc(identity, bloc->state().id, options);
    QPointer<CreateEditGroupBloc> state(holder);
    ui::DialogRoute *route = openChannelDialog(context, [state] { return new CreateCategories(*state); });
    if (route == nullptr) {
        delete holder;
        return nullptr;
    }
    holder->setParent(route);
    QPointer<AreaBloc> target(bloc);
    QPointer<ui::DialogRoute> open(route);
    QObject::connect(holder, &CreateEditGroupBloc::stateChanged, route, [state, target, open] {
        if (!state || !open || !open->isOpen()) {
            return;
        }
        const CreateEditGroupState &now = state->state();
        const bool edit = now.editOrCreateState == EditOrCreateState::edit;
        if (now.createStatus == CreateStatus::succeeded) {
            if (target && !target->isClosed()) {
                if (edit) {
                    target->add(AreaChangeGroup{state->groupId(), now.nameToSend()});
                } else if (now.successChannelGroup) {
                    target->add(AreaAddCategories{*now.successChannelGroup});
                }
            }
            open->pop();
        } else if (now.createStatus == CreateStatus::failed && !edit) {
            open->pop();
        }
    });
    return route;
}

ui::DialogRoute *openDeleteChannelDialog(QWidget *context, AreaBloc *bloc, const Channel &channel)
{
    QPointer<AreaBloc> target(bloc);
    return openChannelDialog(context, [target, channel] { return new DeleteChannel(channel, target); });
}

ui::DialogRoute *openDeleteGroupDialog(QWidget *context, AreaBloc *bloc, const QString &groupName,
                                       const QString &groupId, const QString &areaId)
{
    QPointer<AreaBloc> target(bloc);
    return openChannelDialog(context, [=] { return new DeleteGroup(groupName, groupId, areaId, target); });
}

} // namespace zeph
