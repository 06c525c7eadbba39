#pragma once

#include "ui/pages/chat/send_bar/message_actions_mixin.h"

namespace zeph {

/// For tests: counts the membership offers instead of opening the dialog.
class CountingMembership final : public MembershipDialog {
public:
    QCoro::Task<> showVipDialog(QWidget *context, MainBlocsProvider *tree) override;

    int shown = 0;
};

} // namespace zeph
