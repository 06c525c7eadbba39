#include "logic/mixin/app_focus_cubit.h"
#include "logic/mixin/bloc_auth_data_mixin.h"
#include "logic/mixin/bloc_stream_mixin.h"

#include "service/account/auth_data_provider.h"

#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using zeph::AppFocusCubit;
using zeph::BlocStreamMixin;

class Emitting : public QObject {
    Q_OBJECT
signals:
    void ping();
};

TEST(BlocStreamMixin, CancelsInOrderKeepsTheListAndIsHarmlessTwice)
{
    Emitting source;
    int received = 0;
    QStringList order;
    BlocStreamMixin streams;
    streams.addSubscription(QObject::connect(&source, &Emitting::ping, [&received] { ++received; }));
    streams.addSubscription([&order] { order << "first"; });
    streams.addSubscription([&order] { order << "second"; });

    emit source.ping();
    streams.unregisterEvents();
    emit source.ping();
    EXPECT_EQ(received, 1);
    EXPECT_EQ(order, QStringList({"first", "second"}));

    streams.unregisterEvents();
    EXPECT_EQ(order, QStringList({"first", "second", "first", "second"}));
    EXPECT_EQ(streams.subscriptionCount(), 3);
}

TEST(BlocStreamMixin, AddingWhileCancellingIsAnError)
{
    BlocStreamMixin streams;
    bool threw = false;
    streams.addSubscription([&] {
        try {
            streams.addSubscription([] {});
        } catch (const std::logic_error &) {
            threw = true;
        }
    });
    streams.unregisterEvents();
    EXPECT_TRUE(threw);
    EXPECT_EQ(streams.subscriptionCount(), 1);
    streams.addSubscription([] {}); // allowed again once the walk is over
    EXPECT_EQ(streams.subscriptionCount(), 2);
}

TEST(BlocAuthDataMixin, ReadsTheSignedInUserAtEachUse)
{
    auto &auth = zeph::SessionContext::application().identity();
    auth.setup("10001", "sig-1");
    EXPECT_EQ(zeph::BlocAuthDataMixin::uid(auth), "10001");
    EXPECT_EQ(zeph::BlocAuthDataMixin::perUserStorageKey(auth, "SettingBloc"), "SettingBloc10001");
    auth.setup("10002", "sig-2");
    EXPECT_EQ(zeph::CubitAuthDataMixin::signature(auth), "sig-2");
    EXPECT_EQ(zeph::BlocAuthDataMixin::perUserStorageKey(auth, "MixerBloc"), "MixerBloc10002");
    auth.clear();
    EXPECT_EQ(zeph::BlocAuthDataMixin::perUserStorageKey(auth, "SettingBloc"), "SettingBloc");
}

TEST(AppFocusCubit, EachRequestIsANewStateAndOnlyTouchesItsFields)
{
    qint64 now = 1'000;
    AppFocusCubit focus(nullptr, [&now] { return now; });
    EXPECT_EQ(focus.state(), zeph::AppFocusState{});

    focus.requestSendBarTextFieldFocus();
    EXPECT_EQ(focus.state().requestSendBarTextFieldFocusTime, 1'000);
    EXPECT_EQ(focus.state().requestSendBarTextFieldExpandedFocusTime, 1'000);

    now = 2'000;
    focus.requestSendBarTextFieldFocus(false);
    EXPECT_EQ(focus.state().requestSendBarTextFieldFocusTime, 2'000);
    EXPECT_EQ(focus.state().requestSendBarTextFieldExpandedFocusTime, 1'000) << "includeExpanded false";

    // The clock does not move: two requests in a row are still two states.
    int changes = 0;
    QObject::connect(&focus, &bloc::BlocBase::stateChanged, [&changes] { ++changes; });
    focus.requestMessageListSelectionAreaFocus();
    focus.requestMessageListSelectionAreaFocus();
    EXPECT_EQ(changes, 2);
    EXPECT_GT(focus.state().requestMessageListSelectionAreaFocusTime, 2'000);
    focus.requestSendBarTextFieldExpandedFocus();
    EXPECT_GT(focus.state().requestSendBarTextFieldExpandedFocusTime, focus.state().requestSendBarTextFieldFocusTime);
    EXPECT_EQ(focus.state().requestSendBarTextFieldFocusTime, 2'000);
}

} // namespace

#include "mixins_test.moc"
