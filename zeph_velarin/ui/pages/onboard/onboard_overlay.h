#pragma once

#include "logic/cubit/onboard/onboard_state.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace ui {
class Button;
class DialogRoute;
} // namespace ui

namespace zeph {

class NavBloc;
class OnBoardCubit;

/// Which guide an overlay shows.
enum class OnboardGuide { discover, areaDetail, voiceChannel };

/// The side of its control a guide card sits on; its arrow points back at the control.
enum class OnboardCardSide { below, above, right };

/// One guide step: the control it explains and what its card says. The control is found in the
/// window by object name (the first visible widget of any of the names); a step whose control
/// is not in the window is skipped, so it shows once the control is built.
struct OnboardStep {
    QStringList targets;
    OnboardCardSide side = OnboardCardSide::below;
    QString title;
    QString text;
    QString buttonText;
    int buttonWidth = 74;
};

/// The guide's step `step`; none past its last step (or before its first).
[[nodiscard]] std::optional<OnboardStep> onboardStep(OnboardGuide guide, int step);
[[nodiscard]] int onboardLastStep(OnboardGuide guide);

/// Where a card goes beside its control: the card's box and the tip of its arrow, both in the
/// overlay's coordinates. The card stays `kMargin` inside the overlay and never covers the
/// control; the tip sits `kGap` off the control's edge.
struct OnboardCardPlacement {
    static constexpr int kArrow = 8;
    static constexpr int kGap = 4;
    static constexpr int kMargin = 8;
    QRect card;
    QPoint tip;
};
[[nodiscard]] OnboardCardPlacement placeOnboardCard(const QRect &target, QSize card, OnboardCardSide side, QSize overlay);

/// The content of a guide overlay: the window dimmed with black at 54 % except around the control
/// the step explains, and a card with an arrow pointing at that control. It shows the first step,
/// from the guide's current one, whose control is in the window, and follows the control as it
/// moves. While no step has its control on screen the overlay's route is hidden (the pointer
/// reaches the window); when that lasts it closes without advancing the guide. Pressing the
/// card's button passes the guide beyond the shown step; the area guide's button acts only while
/// the route is an area's page.
class OnboardOverlay final : public QWidget {
    Q_OBJECT

public:
    OnboardOverlay(OnboardGuide guide, OnBoardCubit &cubit, NavBloc *nav, QWidget *parent = nullptr);

    [[nodiscard]] OnboardGuide guide() const { return m_guide; }
    /// The step shown (0 when none).
    [[nodiscard]] int shownStep() const { return m_shownStep; }
    [[nodiscard]] ui::Button *button() const { return m_button; }
    /// The card (null when no step shows).
    [[nodiscard]] QWidget *stepView() const { return m_card; }
    /// The shown step's control, and its box in the overlay.
    [[nodiscard]] QWidget *target() const { return m_target; }
    [[nodiscard]] QRect targetRect() const { return m_targetRect; }
    [[nodiscard]] QPoint arrowTip() const { return m_tip; }

    /// The visible widget of `names` in `window`, with a box inside it; null when none.
    [[nodiscard]] static QWidget *findTarget(QWidget *window, const QStringList &names);
    /// Whether any step from `step` on has its control in `window`, shown or not.
    [[nodiscard]] static bool hasAnyTarget(QWidget *window, OnboardGuide guide, int step);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void follow();
    void showStep(int step, const OnboardStep &content);
    void dropCard();
    void setRouteShown(bool shown);
    void press();
    [[nodiscard]] int currentStep() const;
    OnboardGuide m_guide;
    QPointer<OnBoardCubit> m_cubit;
    QPointer<NavBloc> m_nav;
    QWidget *m_card = nullptr;
    ui::Button *m_button = nullptr;
    QPointer<QWidget> m_target;
    QRect m_targetRect;
    QPoint m_tip;
    int m_shownStep = 0;
    QTimer m_follow;
    QTimer m_giveUp;
};

/// Opens the guide's overlay over the window of `context` as a full-window dialog with a clear
/// barrier that clicks outside do not close; none while the floating voice window is shown, and
/// none when no step left has its control in the window.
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
