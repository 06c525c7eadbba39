#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class Button;
}

namespace zeph {

class OnBoardCubit;

/// What the prompt card needs of the voice detail: whether its toggle prompt shows now.
class VoicePromptSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual bool showToggleButtonPrompt() const = 0;

Q_SIGNALS:
    void showToggleButtonPromptChanged(bool shown);
};

/// The first-run guide's "邀请有礼" card at the window's top right, over everything: shown while
/// the discovery guide is done, the rewards tip is at most at step 1 and the voice detail's
/// prompt has not been shown. The widget covers the window but takes clicks only on the card.
class InvitationRewardsDialog final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("邀请有礼");
    static inline const QString kText = QStringLiteral("邀请好友注册Wendro，即可领取丰厚奖励");

    /// `prompt` may be null (no voice detail yet); `navigate` opens the rewards page.
    InvitationRewardsDialog(OnBoardCubit &onBoard, VoicePromptSource *prompt, std::function<void()> navigate,
                            QWidget *parent = nullptr);

    [[nodiscard]] bool cardShown() const;
    [[nodiscard]] QWidget *card() const { return m_card; }
    /// "我知道了" and "查看详情".
    void dismiss();
    void showDetails();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refresh();
    QPointer<OnBoardCubit> m_onBoard;
    std::function<void()> m_navigate;
    QWidget *m_card;
    bool m_lastPrompt = false;
};

} // namespace zeph
