#pragma once

#include "uikit/interaction/interactive_view.h"
#include "ui/pages/chat/send_bar/addons/send_bar_addon_sources.h"

#include <QWidget>

namespace zeph {

class HoveringPopup;

/// The kinds of add-on button beside the composer's field.
enum class SendBarButtonType { file, robot };

/// An add-on button of the send bar: the plus (file) or the robot. Resting the pointer on it
/// opens its popup above it: for the robot the chat bot and, with the music bot switch, the
/// music bot; for the plus "上传文件", then in an area "发起抽奖" (with the lottery privilege)
/// and "播放伴奏".
class SendBarEnabledButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    static inline const QString kUploadTitle = QStringLiteral("上传文件");
    static inline const QString kLotteryTitle = QStringLiteral("发起抽奖");
    static inline const QString kAccompanimentTitle = QStringLiteral("播放伴奏");
    static inline const QString kMusicBotTitle = QStringLiteral("Music Bot(beta)");
    static inline const QString kScreenShareTooltip = QStringLiteral("屏幕共享会自动播放伴奏");
    static inline const QString kNoVoiceToast = QStringLiteral("请先进入一个语音频道");

    SendBarEnabledButton(SendBarButtonType type, SendBarAddonContext context, QWidget *parent = nullptr);
    ~SendBarEnabledButton() override;

    [[nodiscard]] SendBarButtonType type() const { return m_type; }
    [[nodiscard]] HoveringPopup &popup() const { return *m_popup; }
    /// The items the popup would show now (built fresh; the caller owns them).
    [[nodiscard]] QList<QWidget *> actions();
    /// Whether the page is an area page.
    [[nodiscard]] bool inArea() const;

    QSize sizeHint() const override { return {24, 24}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    // The popup follows the window system's enter and leave as they come (every enter opens it
    // afresh), not the view's hover look, which also ends on a drag out or when hidden.
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    [[nodiscard]] QWidget *accompanimentItem();
    void switchToBot(bool music);
    void openLottery();
    void uploadFile();
    void playAccompaniment(QPoint globalPosition);
    void closeMentions() const;
    void requestFocus() const;

    SendBarButtonType m_type;
    SendBarAddonContext m_context;
    HoveringPopup *m_popup = nullptr;
};

} // namespace zeph
