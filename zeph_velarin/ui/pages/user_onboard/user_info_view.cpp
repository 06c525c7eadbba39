#include "ui/pages/user_onboard/user_info_view.h"

#include "env_service/env_service.h"
#include "logic/bloc/login/login2_bloc.h"
#include "ui/pages/login/login_layout.h"
#include "ui/pages/user_onboard/create_or_add_area_page_login.h"
#include "ui/pages/user_onboard/onboard_parts.h"

#include <QStackedWidget>

namespace zeph {

namespace {

using zeph::onboard_parts::column;

} // namespace

// ---- the page sequence ----

UserInfoView::UserInfoView(OnboardScope scope, QWidget *parent)
    : QWidget(parent)
    , m_scope(std::move(scope))
{
    const Login2State &session = m_scope.session.state();
    AvatarAndNameUpdateInitial initial;
    initial.name = session.forBindingView && session.username.isEmpty() ? session.wxNickName : session.username;
    initial.wxAvatar = session.wxAvatar;
    initial.wxNickName = session.wxNickName;
    initial.forBindingView = session.forBindingView;
    m_profile = std::make_unique<AvatarAndNameUpdateCubit>(m_scope.auth, initial, m_scope.profileServices);
    QCoro::connect(m_profile->onAvatarAndNameUpdate(), this, [] {});
    m_codes = std::make_unique<MyAreasCodeBloc>(m_scope.auth);

    auto *layout = column(this);
    m_pages = new QStackedWidget;
    layout->addWidget(m_pages);
    const auto areaStep = m_scope.areaStep ? m_scope.areaStep : [] { return env_service::EnvService::enableOnboardAreaStep(); };
    m_edit = new EditAvatarAndName(m_scope, *m_profile, [this, areaStep] {
        if (areaStep()) {
            goPage(crateOrJoin);
        } else if (m_scope.toMain) {
            m_scope.toMain();
        }
    });
    m_pages->addWidget(new LoginLayout(m_edit, new QWidget));
    m_pages->addWidget(new CreateOrAddAreaPageLogin([this] { goPage(create); }, [this] { goPage(join); }, [this] { goPage(info); },
                                                    [this] {
                                                        if (m_scope.toMain) {
                                                            m_scope.toMain();
                                                        }
                                                    }));
    m_select = new SelectModel(m_scope, [this] { goPage(crateOrJoin); });
    m_pages->addWidget(m_select);
    m_search = new SearchAreaPage(m_scope, *m_codes, [this] { goPage(crateOrJoin); });
    m_pages->addWidget(m_search);
    goPage(info);
}

UserInfoView::~UserInfoView()
{
    // The pages read the holders: they go first.
    delete m_pages;
}

void UserInfoView::goPage(Page page)
{
    m_pages->setCurrentIndex(page);
}

int UserInfoView::currentPage() const
{
    return m_pages->currentIndex();
}

} // namespace zeph
