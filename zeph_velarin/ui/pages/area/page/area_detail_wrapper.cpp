#include "ui/pages/area/page/area_detail_wrapper.h"

#include "logic/bloc/nav/nav_bloc.h"
#include "logic/provider/main_blocs_provider.h"

#include <QVBoxLayout>

namespace zeph {

AreaDetailWrapper::AreaDetailWrapper(SessionContext session, NavBloc &nav, QWidget *parent)
    : AreaDetailWrapper(std::move(session), nav, MainAreaBlocProvider::Invitations{}, nullptr, {}, {}, parent)
{
}

AreaDetailWrapper::AreaDetailWrapper(SessionContext session, NavBloc &nav,
                                     MainAreaBlocProvider::Invitations invitations, MainBlocsProvider *tree,
                                     SendBarExtras extras, AreaSettingPages settingPages, QWidget *parent)
    : QWidget(parent)
    , m_provider(new MainAreaBlocProvider(std::move(session), nav, std::move(invitations), tree, std::move(extras),
                                          std::move(settingPages)))
{
    setObjectName(QStringLiteral("/area"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_provider);
}

} // namespace zeph
