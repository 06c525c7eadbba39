#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class MixerSettingItem;

struct MixerSettingToggleProps {
    QString title;
    QString subtitle;
    bool checked = false;
    /// Called with the opposite of `checked`.
    std::function<void(bool)> onChanged;
};

/// A panel row with a radio mark at its end.
class MixerSettingToggle final : public QWidget {
    Q_OBJECT
public:
    explicit MixerSettingToggle(MixerSettingToggleProps props, QWidget *parent = nullptr);
    void setProps(MixerSettingToggleProps props);
    [[nodiscard]] const MixerSettingToggleProps &props() const { return m_props; }
    [[nodiscard]] MixerSettingItem *item() const { return m_item; }

private:
    void apply();

    MixerSettingToggleProps m_props;
    MixerSettingItem *m_item = nullptr;
};

} // namespace zeph
