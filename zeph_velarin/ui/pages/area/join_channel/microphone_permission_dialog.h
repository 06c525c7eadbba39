#pragma once

#include "logic/cubit/join_channel/voice_join_services.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>

namespace ui {
class FixedText;
}

namespace zeph {

/// The notice shown when the microphone may not be used: title, one line of advice (cut with an
/// ellipsis) and, at the right, the link to the help page.
class MicrophonePermissionNotice final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 350;
    static inline const QString kTitle = QStringLiteral("网页没有麦克风权限");
    static inline const QString kText = QStringLiteral("请允许Wendro网页使用麦克风，允许后请刷新网页");
    static inline const QString kLink = QStringLiteral("如何开启麦克风？");

    /// `openHelp` runs when the link is clicked.
    explicit MicrophonePermissionNotice(std::function<void()> openHelp, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *link() const { return m_link; }

private:
    QWidget *m_link = nullptr;
};

/// Asks the platform's check before a voice channel is entered; when it refuses and the view is
/// still shown, shows the notice in a dialog and completes once the dialog is closed.
class DialogMicrophonePermission final : public MicrophonePermission {
public:
    struct Inputs {
        /// The platform's check; true grants.
        std::function<QCoro::Task<bool>()> check;
        /// The view the dialog opens over.
        QPointer<QWidget> view;
        /// The microphone help page (a setting).
        QUrl helpUrl;
        /// Opens an address in the browser (the system's opener by default).
        std::function<void(const QUrl &)> openUrl;
    };

    explicit DialogMicrophonePermission(Inputs inputs);
    [[nodiscard]] QCoro::Task<bool> ensureMicrophonePermission() override;

private:
    Inputs m_inputs;
};

} // namespace zeph
