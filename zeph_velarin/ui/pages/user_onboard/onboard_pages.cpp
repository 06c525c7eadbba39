#include "ui/pages/user_onboard/onboard_pages.h"

#include "ui/pages/login/login_background.h"
#include "ui/pages/user_onboard/onboard_parts.h"

namespace zeph {

namespace {

using zeph::onboard_parts::column;

} // namespace

OnboardPages::OnboardPages(OnboardScope scope, QWidget *parent)
    : QWidget(parent)
    , m_view(new UserInfoView(std::move(scope)))
{
    auto *layout = column(this);
    layout->addWidget(new LoginBackground(m_view, nullptr, true));
}

} // namespace zeph
