#pragma once

#include "ui/screens/main_window/main_window_nav.h"

#include <QPointer>

namespace zeph {

class NavBloc;

/// The frame's view of the application's navigation: the navigation state holder's route,
/// shake time and floating flag, the navigation service's floating flag and window switches,
/// and window switches asked for through the state holder.
class NavBlocMainWindowNav final : public MainWindowNav {
    Q_OBJECT

public:
    explicit NavBlocMainWindowNav(NavBloc &nav, QObject *parent = nullptr);

    [[nodiscard]] NavFrameState state() const override;
    [[nodiscard]] bool isVoiceFloatingWindow() const override;
    void changeWindow(bool floating) override;

private:
    QPointer<NavBloc> m_nav;
    NavFrameState m_last;
};

} // namespace zeph
