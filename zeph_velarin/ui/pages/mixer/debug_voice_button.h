#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace ui {
class BoxedText;
} // namespace ui

namespace zeph {

/// A developer control of the voice settings: in a voice channel it leaves without telling the
/// server, outside one it enters the test room "12345678".
class DebugVoiceButton final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTestRoom = QStringLiteral("12345678");

    explicit DebugVoiceButton(MixerContext context, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const;
    void activate();

private:
    MixerContext m_context;
    ui::BoxedText *m_text = nullptr;
    QString m_shown;
};

} // namespace zeph
