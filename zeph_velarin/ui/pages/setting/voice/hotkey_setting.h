#pragma once

#include "ui/pages/mixer/mixer_context.h"

#include <QWidget>

namespace zeph {

class HotkeyBindingRow;
class HotkeyInput;

/// The hotkey bindings of the voice settings: the microphone, headset and speech mode toggles,
/// and the music bot's while its switch is on; each under its label, one binding row each.
class HotKeySetting final : public QWidget {
    Q_OBJECT
public:
    explicit HotKeySetting(MixerContext context, QWidget *parent = nullptr);

    /// The labels shown, in order.
    [[nodiscard]] QStringList labels() const;
    [[nodiscard]] HotkeyBindingRow *row(HotkeyRecordingType type) const;
    [[nodiscard]] HotkeyInput *input(HotkeyRecordingType type) const;

private:
    QList<HotkeyBindingRow *> m_rows;
    QStringList m_labels;
};

/// A binding's label over its row, as the hotkey list and the speech mode section show them.
[[nodiscard]] QWidget *labelledHotkeyRow(const QString &label, HotkeyBindingRow *row);

} // namespace zeph
