#pragma once

#include "data/models/channel.h"

#include <QWidget>

#include <functional>

namespace zeph {

/// The two-position type switch of the create-channel dialog: "文字频道" at the left, "语音频道"
/// at the right, each with its icon. A tap reports its type, also when it is already chosen;
/// the dialog's state sets the shown type back through `setType`.
class ChannelTypeSwitcher final : public QWidget {
    Q_OBJECT
public:
    ChannelTypeSwitcher(ChannelType type, std::function<void(ChannelType)> onChanged, QWidget *parent = nullptr);
    void setType(ChannelType type);
    [[nodiscard]] ChannelType type() const { return m_type; }
    /// The position's control (0 text, 1 voice).
    [[nodiscard]] QWidget *position(int index) const { return m_positions[index]; }

private:
    ChannelType m_type;
    QWidget *m_positions[2] = {};
};

} // namespace zeph
