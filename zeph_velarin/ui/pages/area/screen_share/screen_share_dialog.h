#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace zeph {

class ScreenShareBloc;
class ScreenShareButtons;
class ScreenShareFormate;
class ScreenShareSources;
class ScreenShareTitle;
class ScreenShareVipInfo;

/// The share picker's content, 556 wide: the title row, the plan strip, the formats, the
/// capture sources (taking what height is left) and the buttons, on a light grey panel. It keeps
/// no state: everything it shows lives in the share holder.
class ScreenShareDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 556;
    static constexpr int kTallHeight = 634;
    static constexpr int kShortHeight = 525;

    /// What the picker's controls do beyond the holder's events.
    struct Actions {
        std::function<void()> close;
        std::function<void()> invite;
        std::function<void()> upgrade;
        std::function<void()> stopLoopback;
    };

    /// 634 when at least 674 is available, else 525.
    [[nodiscard]] static int heightFor(int available);

    ScreenShareDialog(ScreenShareBloc &bloc, Actions actions, int height, QWidget *parent = nullptr);

    [[nodiscard]] ScreenShareTitle *title() const { return m_title; }
    [[nodiscard]] ScreenShareVipInfo *vipInfo() const { return m_vip; }
    [[nodiscard]] ScreenShareFormate *formats() const { return m_formats; }
    [[nodiscard]] ScreenShareSources *sources() const { return m_sources; }
    [[nodiscard]] ScreenShareButtons *buttons() const { return m_buttons; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ScreenShareTitle *m_title;
    ScreenShareVipInfo *m_vip;
    ScreenShareFormate *m_formats;
    ScreenShareSources *m_sources;
    ScreenShareButtons *m_buttons;
};

} // namespace zeph
