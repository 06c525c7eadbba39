#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class CreateChannelTopTitle;
class FixedText;
class GradientSlider;
class TextEditingController;
class UnderLineInput;
} // namespace ui

namespace zeph {

class AreaBloc;
class ChannelGroupSelector;
class ChannelTypeSwitcher;
class CreateChannelBloc;

/// The create-channel dialog: the title (the vendor code when the vendor switch is on), the
/// type switch, the name, the group and, for a voice channel, the capacity; "取消" and
/// "创建频道". Creating hands one `ChannelCreating` to the area's holder and closes at once.
class CreateChannel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 556;

    CreateChannel(CreateChannelBloc &bloc, AreaBloc *area, bool vendorSwitch, QWidget *parent = nullptr);

    /// Creates the channel when the name is valid; closes the dialog.
    void createChannel();

    [[nodiscard]] ui::CreateChannelTopTitle *title() const { return m_title; }
    [[nodiscard]] ChannelTypeSwitcher *switcher() const { return m_switcher; }
    [[nodiscard]] ui::UnderLineInput *input() const { return m_input; }
    [[nodiscard]] ChannelGroupSelector *groupSelector() const { return m_groups; }
    [[nodiscard]] QWidget *voiceSection() const { return m_voice; }
    [[nodiscard]] ui::GradientSlider *slider() const { return m_slider; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *createButton() const { return m_create; }
    /// How often the body followed a change of the channel type.
    [[nodiscard]] int bodyBuilds() const { return m_bodyBuilds; }

private:
    void follow();
    void buildBody();
    void renderSlider();
    void renderButton();

    QPointer<CreateChannelBloc> m_bloc;
    QPointer<AreaBloc> m_area;
    ui::TextEditingController *m_controller;
    ui::CreateChannelTopTitle *m_title = nullptr;
    ChannelTypeSwitcher *m_switcher = nullptr;
    ui::UnderLineInput *m_input = nullptr;
    ChannelGroupSelector *m_groups = nullptr;
    QWidget *m_voice = nullptr;
    ui::GradientSlider *m_slider = nullptr;
    ui::FixedText *m_sliderValue = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_create = nullptr;
    int m_shownType = -1;
    int m_bodyBuilds = 0;
    bool m_created = false;
};

} // namespace zeph
