#include "ui/pages/mixer/mixer_icon.h"
#include "ui/pages/mixer/mixer_icon_share_screen_wrapper.h"

#include "logic/bloc/screen_share/screen_share_test_support.h"
#include "logic/bloc/screen_share/screen_share_volume_source.h"
#include "uikit/boxed_rows/boxed_icon.h"
#include "ui/widgets/overlay_popup/overlay_popup_mixin.h"

#include <QEnterEvent>

namespace {

class MixerShareVolumeTest : public screen_share_test::ScreenShareFixture {};

// A watcher's slider runs to 200 and a sharer's to 100; a click flips the mute of the own side
// only; the popup opens above the icon.
TEST_F(MixerShareVolumeTest, TheIconFollowsTheSideTheUserIsOn)
{
    init();
    QWidget window;
    window.resize(600, 400);
    zeph::ScreenShareVolumeSource source(*m_bloc);
    auto *icon = new zeph::MixerIconShareScreenWrapper(source, &window);
    icon->move(300, 300);
    window.show();
    ui::BoxedIcon *button = icon->icon()->button();
    ASSERT_NE(button, nullptr);
    const auto hover = [&] {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        icon->popup().hideOverlay();
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(button, &enter);
    };
    hover();
    ASSERT_TRUE(icon->popup().isOpen());
    EXPECT_EQ(icon->volumeBar()->max(), 200) << "a watcher's scale";
    EXPECT_EQ(icon->volumeBar()->label(), QStringLiteral("100"));
    EXPECT_LE(icon->popup().popup()->geometry().bottom(), button->mapTo(&window, QPoint(0, 0)).y()) << "it opens above";

    m_share->startScreenShareLocalWatching();
    hover();
    ASSERT_TRUE(icon->popup().isOpen());
    EXPECT_EQ(icon->volumeBar()->max(), 100) << "the sharer's own share";
    button->props().onTap();
    ASSERT_TRUE(test_support::waitFor([&] { return state().broadcasterMute; }));
    EXPECT_FALSE(state().audienceMute) << "only the own side's mute flips";
    ASSERT_TRUE(test_support::waitFor([&] { return !icon->icon()->props().on; }));
    m_share->endScreenShareLocalWatching();
    EXPECT_FALSE(source.mute()) << "the watcher's side is not muted";
}

} // namespace
