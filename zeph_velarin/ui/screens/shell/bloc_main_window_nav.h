#pragma once

#include "ui/screens/main_window/main_window_nav.h"

#include <QPointer>

namespace zeph {

class NavBloc;

/// The navigation state holder as the main window's frame reads it.
class BlocMainWindowNav final : public MainWindowNav {
    Q_OBJECT

public:
    explicit BlocMainWindowNav(NavBloc *bloc, QObject *parent = nullptr);

    [[nodiscard]] NavFrameState state() const override;
    [[nodiscard]] bool isVoiceFloatingWindow() const override;
    void changeWindow(bool floating) override;

private:
    QPointer<NavBloc> m_bloc;
    NavFrameState m_last;
};

} // namespace zeph
