#pragma once

#include "logic/cubit/onboard/onboard_state.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class Button;
class DialogRoute;
} // namespace ui

namespace zeph {

class NavBloc;
class OnBoardCubit;

/// Which guide an overlay shows.
enum class OnboardGuide { discover, areaDetail, voiceChannel };

/// One guide step: its picture at its size, placed in the overlay, and its round button.
struct OnboardStepLayout {
    QString picture;
    QSize pictureSize;
    /// The picture box in the overlay (window coordinates) for an overlay of `size`.
    QRect box;
    QString buttonText;
    int buttonWidth = 74;
    /// The button's right and bottom insets in the box.
    int buttonRight = 14;
    int buttonBottom = 14;
};

/// Where a guide's step goes in an overlay of `size`; none for a step past the guide's end.
[[nodiscard]] std::optional<OnboardStepLayout> onboardStepLayout(OnboardGuide guide, int step, QSize size);

/// The content of a guide overlay: the window dimmed with black at 54 %, and over it the step
/// the guide is at (none once it is past the last). Pressing the step's button advances the
/// guide; the area guide's button acts only while the route is an area's page.
class OnboardOverlay final : public QWidget {
    Q_OBJECT

public:
    OnboardOverlay(OnboardGuide guide, OnBoardCubit &cubit, NavBloc *nav, QWidget *parent = nullptr);

    [[nodiscard]] OnboardGuide guide() const { return m_guide; }
    /// The step shown (0 when none).
    [[nodiscard]] int shownStep() const { return m_shownStep; }
    [[nodiscard]] ui::Button *button() const { return m_button; }
    [[nodiscard]] QWidget *stepView() const { return m_step; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void render();
    void press();
    [[nodiscard]] int currentStep() const;
    OnboardGuide m_guide;
    QPointer<OnBoardCubit> m_cubit;
    QPointer<NavBloc> m_nav;
    QWidget *m_step = nullptr;
    ui::Button *m_button = nullptr;
    int m_shownStep = 0;
};

/// Opens the guide's overlay over the window of `context` as a full-window dialog with a clear
/// barrier that clicks outside do not close; none while the floating voice window is shown.
[[nodiscard]] ui::DialogRoute *showOnboardDialog(QWidget *context, OnboardGuide guide, OnBoardCubit &cubit, NavBloc *nav);

/// For the voice channel row: shows the voice-channel guide while its step is at most 2 and
/// closes it (by its own handle) when the step passes 2.
class OnboardDialogForVoiceChannelMixin {
public:
    virtual ~OnboardDialogForVoiceChannelMixin() = default;
    ui::DialogRoute *showOnboardDialogForVoiceChannel(QWidget *context, OnBoardCubit &cubit, NavBloc *nav);

private:
    QPointer<ui::DialogRoute> m_voiceGuide;
};

} // namespace zeph
