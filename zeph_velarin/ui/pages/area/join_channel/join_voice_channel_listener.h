#pragma once

#include "logic/cubit/join_channel/area_join_channel_state.h"

#include <QPointer>
#include <QWidget>

#include <qcoro/qcorotask.h>

namespace ui {
class DialogRoute;
class TextEditingController;
} // namespace ui

namespace zeph {

class AreaJoinChannelCubit;

/// Sits around the main window's content and carries the voice join's password step: when the
/// channel wants a password it tries the remembered one first (forgetting it when refused), then
/// opens the password dialog; once the channel is entered it closes that dialog.
class JoinVoiceChannelListener final : public QWidget {
    Q_OBJECT
public:
    JoinVoiceChannelListener(AreaJoinChannelCubit &cubit, QWidget *child = nullptr, QWidget *parent = nullptr);

    /// The open password dialog, or null.
    [[nodiscard]] ui::DialogRoute *dialog() const;

private:
    void onStateChanged();
    QCoro::Task<> onWaitingForPasswords();
    void openDialog();
    QPointer<AreaJoinChannelCubit> m_cubit;
    ui::TextEditingController *m_controller;
    AreaJoinChannelStep m_step;
    QPointer<ui::DialogRoute> m_dialog;
};

} // namespace zeph
