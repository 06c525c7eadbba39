#pragma once

#include "uikit/boxed_rows/boxed_icon.h"

#include <functional>

namespace ui {

/// What a click on the voice detail toggle does, decided from the navigation and voice state.
struct VoiceDetailToggleAction {
    /// Navigation is locked by unsaved settings: warn with this text (and shake), nothing else.
    QString lockedWarning;
    /// Leave the settings page first.
    bool navigateBack = false;
    /// The detail view's new shown state, to be stored and synchronised.
    std::optional<bool> newShown;
    friend bool operator==(const VoiceDetailToggleAction &, const VoiceDetailToggleAction &) = default;
};

/// The title-bar button that collapses or re-opens the voice channel detail view. The application
/// feeds it the voice state's shown flag and carries out the action a click asks for.
class AreaVoiceDetailPageSwitchToggleWrapper : public BoxedIcon {
    Q_OBJECT
public:
    /// Read at click time: whether unsaved settings lock navigation, and whether the page shown is
    /// one the application leaves before showing the detail view (it knows its own pages).
    struct Navigation {
        std::function<bool()> isLocked;
        std::function<bool()> onSettingsPage;
    };

    [[nodiscard]] static VoiceDetailToggleAction actionFor(bool locked, bool onSettingsPage, bool shown);

    AreaVoiceDetailPageSwitchToggleWrapper(Navigation navigation, std::function<void(const VoiceDetailToggleAction &)> perform,
                                           QWidget *parent = nullptr);
    void setShown(bool shown);
    [[nodiscard]] bool shown() const { return m_shown; }

private:
    [[nodiscard]] BoxedIconProps makeProps() const;
    Navigation m_navigation;
    std::function<void(const VoiceDetailToggleAction &)> m_perform;
    bool m_shown = false;
};

} // namespace ui
