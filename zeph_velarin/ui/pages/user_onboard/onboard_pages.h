#pragma once
// The first-run window: the profile page, then (with the area step switched on) creating or
// joining a first area.

#include "ui/pages/user_onboard/edit_avatar_and_name.h"
#include "ui/pages/user_onboard/user_info_view.h"

#include <QWidget>

namespace zeph {

/// The first-run window's content: the login background around `UserInfoView`.
class OnboardPages final : public QWidget {
    Q_OBJECT
public:
    explicit OnboardPages(OnboardScope scope, QWidget *parent = nullptr);
    [[nodiscard]] UserInfoView *view() const { return m_view; }

private:
    UserInfoView *m_view;
};

} // namespace zeph
