#pragma once

#include "data/data/session_context.h"
#include "logic/bloc/onboard/onboard_holders.h"
#include "uikit/inputs/text_editing_controller.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace ui {
class Button;
class UpdateImageMaskLayer;
class TextEditingController;
}

namespace zeph {

class Login2Bloc;
class AuthDataProvider;
class ImageSource;

/// What the first-run pages need from the application.
struct OnboardScope {
    Login2Bloc &session;
    AuthDataProvider &auth;
    /// The router goes to the main window.
    std::function<void()> toMain;
    /// Whether the area pages follow the profile page (default: the development switch).
    std::function<bool()> areaStep;
    /// The session the area pages create areas through (required by them).
    std::optional<SessionContext> sessionContext;
    /// The profile holder's picture steps (cache, uploads, avatar service).
    AvatarAndNameUpdateCubit::Services profileServices = {};
    /// Where a remote avatar's picture comes from (none: it shows no picture).
    ImageSource *images = nullptr;
};

/// The profile page: avatar, name, optional inviter code and "创建".
class EditAvatarAndName final : public QWidget {
    Q_OBJECT
public:
    EditAvatarAndName(const OnboardScope &scope, AvatarAndNameUpdateCubit &profile, std::function<void()> next,
                      QWidget *parent = nullptr);
    ~EditAvatarAndName() override;
    /// Saves the name and moves on (does nothing unless the name can be saved).
    void submit();
    /// True from a submit until the service has answered it.
    [[nodiscard]] bool isSubmitting() const { return m_submitting; }
    [[nodiscard]] ui::TextEditingController *nameController() const { return m_name.get(); }
    [[nodiscard]] ui::TextEditingController *codeController() const { return m_code.get(); }
    [[nodiscard]] ui::Button *createButton() const { return m_create; }
    /// The avatar with its veil: a click picks, crops (190 round, no GIFs) and uploads a picture.
    [[nodiscard]] ui::UpdateImageMaskLayer *avatarMask() const { return m_avatarMask; }
    [[nodiscard]] QWidget *avatarPicture() const { return m_avatar; }

private:
    QCoro::Task<> runSubmit();
    QCoro::Task<> changeAvatar();

    const OnboardScope &m_scope;
    AvatarAndNameUpdateCubit &m_profile;
    std::function<void()> m_next;
    std::unique_ptr<ui::TextEditingController> m_name;
    std::unique_ptr<ui::TextEditingController> m_code;
    ui::Button *m_create = nullptr;
    QWidget *m_avatar = nullptr;
    ui::UpdateImageMaskLayer *m_avatarMask = nullptr;
    bool m_submitting = false;
};

} // namespace zeph
