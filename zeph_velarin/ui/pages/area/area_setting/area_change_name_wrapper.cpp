#include "ui/pages/area/area_setting/area_change_name_wrapper.h"

#include "logic/bloc/area/area_bloc.h"
#include "logic/bloc/area_detail_basic/area_detail_basic_bloc.h"
#include "logic/bloc/my_areas/my_areas_bloc.h"
#include "uikit/dialogs/dialog_route.h"
#include "ui/pages/area/area_setting/change_area_name.h"

#include <QVBoxLayout>

namespace zeph {

AreaChangeNameWrapper::AreaChangeNameWrapper(AreaBloc &area, QPointer<MyAreasBloc> myAreas, QWidget *parent)
    : QWidget(parent)
    , m_area(&area)
    , m_myAreas(std::move(myAreas))
    , m_bloc(new AreaDetailBasicBloc(area.session().identity(), area.areaId(), area.state().areaName, this))
{
    setObjectName(QStringLiteral("areaChangeNameWrapper"));
    m_bloc->add(AreaDetailBasicGetResidueEvent{});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content = new ChangeAreaName(*m_bloc);
    layout->addWidget(m_content);
    connect(m_bloc, &bloc::BlocBase::stateChanged, this, [this] {
        if (m_done || m_bloc->state().createStatus != CreateStatus::succeeded) {
            return;
        }
        m_done = true;
        if (m_area && !m_area->isClosed()) {
            m_area->add(AreaDetailUpdate{m_bloc->state().areaName.trimmed()});
        }
        if (m_myAreas && !m_myAreas->isClosed()) {
            m_myAreas->add(MyAreasFetchAreaList{});
        }
        if (auto *route = ui::DialogRoute::of(this)) {
            route->pop();
        }
    });
}

} // namespace zeph
