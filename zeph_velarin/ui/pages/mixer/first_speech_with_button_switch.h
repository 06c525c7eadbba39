#pragma once

#include <QWidget>

#include <functional>

namespace zeph {

/// The notice shown the first time push-to-talk is on in a voice channel: where the key may
/// not reach the client, and a button that closes it.
class FirstSpeechWithButtonSwitch final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 350;
    static inline const QString kTitle = QStringLiteral("提示");
    static inline const QString kText = QStringLiteral("按键说话如果无效，请确认Wendro运行在X11桌面会话中");
    static inline const QString kButton = QStringLiteral("我知道了");

    explicit FirstSpeechWithButtonSwitch(std::function<void()> onClose, QWidget *parent = nullptr);
};

} // namespace zeph
