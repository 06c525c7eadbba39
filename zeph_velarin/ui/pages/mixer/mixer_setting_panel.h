#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The mixer's quick menu: the speech mode, the three voice improvement switches and the way to
/// the voice settings page; behind the developer switch, in a voice channel, the channel and
/// connection lines, a jump to the channel's area and leave call. Shows each new state while
/// open; the toggles keep it open, the jumps close it.
class MixerSettingPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 240;
    static inline const QString kVoiceSettingRoute = QStringLiteral("/setting/voice");

    MixerSettingPanel(MixerContext context, std::function<void()> onClose, QWidget *parent = nullptr);

    /// The rows' titles from the top, dividers as "-" (tests and sheets).
    [[nodiscard]] QStringList rowTitles() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Shown {
        bool more = false;
        QString channelName;
        ConnectionStatus status = ConnectionStatus::connecting;
        qint64 delay = 0;
        bool isFreeSpeech = true;
        QString speechKeys;
        bool echoCancellation = true;
        bool ai = true;
        bool microphoneBoost = false;
        friend bool operator==(const Shown &, const Shown &) = default;
    };
    void rebuild();
    void close() const;

    MixerContext m_context;
    std::function<void()> m_onClose;
    QWidget *m_content = nullptr;
};

} // namespace zeph
