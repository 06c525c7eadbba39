#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include "uikit/interaction/interactive_view.h"

namespace zeph {

struct MixerState;

/// The speech mode as a dimmed text button: "自由发言", "按<key>说话" or "未设置"; a tap switches
/// between free speech and push-to-talk.
class VoiceFloatingSpeechTypeSwitcher final : public ui::InteractiveView {
    Q_OBJECT
public:
    explicit VoiceFloatingSpeechTypeSwitcher(MixerContext context, QWidget *parent = nullptr);

    [[nodiscard]] const QString &text() const { return m_text; }
    /// The text of a mixer state (the voice card's mixer uses the same rule).
    [[nodiscard]] static QString textOf(const MixerState &state);
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void tapped(const QPoint &position) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void follow();

    MixerContext m_context;
    QString m_text;
};

} // namespace zeph
