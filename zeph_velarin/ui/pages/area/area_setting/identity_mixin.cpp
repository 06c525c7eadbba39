#include "ui/pages/area/area_setting/identity_mixin.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/change_identity_name/change_identity_name_bloc.h"
#include "uikit/dialogs/dialog_presenters.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/area_setting/change_identity_name.h"

#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace zeph {

ui::DialogRoute *IdentityMixin::showChangeIdentityNameDialog(QWidget *context, AreaBloc &area, const QString &roleId)
{
    std::optional<AreaRole> role;
    for (const AreaRole &candidate : area.state().roles) {
        if (candidate.id == roleId) {
            role = candidate;
            break;
        }
    }
    if (!role) {
        return nullptr;
    }
    QPointer<AreaBloc> target(&area);
    const AreaDetail detail = area.state().areaDetail();
    const AreaRole chosen = *role;
    AuthDataProvider *identity = &area.session().identity();
    return ui::openBasicDialog(
        context,
        [target, detail, chosen, identity](ui::DialogRoute &) -> QWidget * {
            auto *holder = new QWidget;
            holder->setObjectName(QStringLiteral("changeIdentityNameDialog"));
            auto *bloc = new ChangeIdentityNameBloc(*identity, detail, chosen, holder);
            auto *layout = new QVBoxLayout(holder);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(new ChangeIdentityName(*bloc));
            auto succeeded = std::make_shared<bool>(false);
            QObject::connect(bloc, &bloc::BlocBase::stateChanged, holder, [bloc, target, holder, succeeded] {
                if (*succeeded || bloc->state().createStatus != CreateStatus::succeeded) {
                    return;
                }
                *succeeded = true;
                if (target && !target->isClosed()) {
                    target->add(AreaChangeIdentityName{bloc->state().roleDetail});
                }
                if (auto *route = ui::DialogRoute::of(holder)) {
                    route->pop();
                }
            });
            return holder;
        },
        ui::BasicDialogOptions{.width = 350});
}

} // namespace zeph
