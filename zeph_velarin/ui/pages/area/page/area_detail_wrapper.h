#pragma once

#include "data/data/session_context.h"
#include "ui/pages/area/page/main_area_bloc_provider.h"

#include <QWidget>

namespace zeph {

class MainBlocsProvider;
class NavBloc;

/// The main window's area page.
class AreaDetailWrapper final : public QWidget {
    Q_OBJECT
public:
    AreaDetailWrapper(SessionContext session, NavBloc &nav, QWidget *parent = nullptr);
    AreaDetailWrapper(SessionContext session, NavBloc &nav, MainAreaBlocProvider::Invitations invitations,
                      MainBlocsProvider *tree = nullptr, SendBarExtras extras = {}, AreaSettingPages settingPages = {},
                      QWidget *parent = nullptr);
    [[nodiscard]] MainAreaBlocProvider *provider() const { return m_provider; }

private:
    MainAreaBlocProvider *m_provider;
};

} // namespace zeph
