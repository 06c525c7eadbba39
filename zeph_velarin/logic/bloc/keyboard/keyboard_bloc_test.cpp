#include "logic/bloc/keyboard/keyboard_bloc.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(KeyboardBloc, FollowsTheSourceOnKeyEventsAndLetsThemPass)
{
    auto owned = std::make_unique<ui::ManualCapsLockSource>();
    ui::ManualCapsLockSource *source = owned.get();
    // Caps lock already on at creation: the state is right before the first key.
    source->setCapsLockOn(true);
    auto keyboard = std::make_unique<zeph::KeyboardBloc>(std::move(owned));
    EXPECT_TRUE(keyboard->state().capsLock);
    EXPECT_TRUE(keyboard->capsLockSource()->capsLockOn());
    ASSERT_TRUE(keyboard->filterInstalled());

    QLineEdit edit;
    QSignalSpy states(keyboard.get(), &zeph::KeyboardBloc::stateChanged);
    QSignalSpy marks(keyboard->capsLockSource(), &ui::CapsLockSource::changed);
    // Other keys with Caps Lock unchanged emit nothing and still reach the input.
    QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("A"));
    QApplication::sendEvent(&edit, &a);
    EXPECT_EQ(edit.text(), QStringLiteral("A"));
    EXPECT_EQ(states.count(), 0);

    source->setCapsLockOn(false);
    EXPECT_FALSE(keyboard->state().capsLock);
    EXPECT_EQ(marks.count(), 1);

    // A change the source does not announce is picked up at the next key event.
    source->blockSignals(true);
    source->setCapsLockOn(true);
    QKeyEvent caps(QEvent::KeyRelease, Qt::Key_CapsLock, Qt::NoModifier);
    QApplication::sendEvent(&edit, &caps);
    EXPECT_TRUE(keyboard->state().capsLock);
    EXPECT_EQ(marks.count(), 2);

    keyboard->close();
    EXPECT_FALSE(keyboard->filterInstalled());
    QApplication::sendEvent(&edit, &a);
    EXPECT_EQ(edit.text(), QStringLiteral("AA"));
}

} // namespace
