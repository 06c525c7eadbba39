#pragma once

#include "logic/bloc/user/user_state.h"
#include "logic/bloc/vip/vip_bloc.h"
#include "ui/pages/chat/send_bar/message_actions_mixin.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace zeph {

class ImageSource;
class UserBloc;
class UserSource;

/// The content of the membership dialog (350 px): while unpaid the header, the view of the
/// current step and its buttons (nothing at all until plans are listed); once paid the header,
/// "支付成功", what was bought until when, and "完成". It follows its `VipBloc` and, for the
/// header, the current user; each paid state asks the user holder to fetch the user again.
class VipDialogView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 350;

    struct Inputs {
        QPointer<VipBloc> vip;
        /// The current user's holder; the header stays empty without one.
        QPointer<UserBloc> user;
        std::function<void()> close;
        std::function<void(const QUrl &)> openUrl;
        /// What the header shows the user's avatar from.
        ImageSource &images;
        UserSource &users;
    };

    explicit VipDialogView(Inputs inputs, QWidget *parent = nullptr);

    /// The membership service agreement on the service's site.
    [[nodiscard]] static QUrl agreementUrl();
    /// Whether the paid view shows.
    [[nodiscard]] bool showsResult() const { return m_shownPaid; }

private:
    void onVipState();
    void rebuild();
    [[nodiscard]] UserState userState() const;

    Inputs m_inputs;
    QVBoxLayout *m_layout = nullptr;
    QWidget *m_content = nullptr;
    bool m_shownPaid = false;
};

/// Opens the membership dialog over the view's window: a basic dialog, closed by a tap outside,
/// not while the floating voice window shows. It owns a fresh `VipBloc` while open.
class VipDialogPresenter final : public MembershipDialog {
public:
    /// `images`, `users`: what the dialog's header shows the avatar from.
    VipDialogPresenter(VipBloc::Parts parts, ImageSource &images, UserSource &users);
    QCoro::Task<> showVipDialog(QWidget *context, MainBlocsProvider *tree) override;

private:
    VipBloc::Parts m_parts;
    ImageSource &m_images;
    UserSource &m_users;
};

} // namespace zeph
