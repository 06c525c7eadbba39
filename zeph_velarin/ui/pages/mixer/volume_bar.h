#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class GradientSlider;
} // namespace ui

namespace zeph {

struct VolumeBarProps {
    qreal value = 0;
    qreal max = 100;
    std::function<void(qreal)> onChanged;
    std::function<void(qreal)> onChangeEnd;
    int width = 148;
};

/// The slider of every volume popup: continuous from 0 to the maximum, the integer part of the
/// value always written below the thumb. The change callback fires on every movement, the
/// change-end callback when a drag ends.
class VolumeBar final : public QWidget {
    Q_OBJECT
public:
    explicit VolumeBar(VolumeBarProps props, QWidget *parent = nullptr);

    /// A new value from outside (the stored volume changed); no callback runs.
    void setValue(qreal value);
    [[nodiscard]] qreal value() const { return m_props.value; }
    [[nodiscard]] qreal max() const { return m_props.max; }
    /// What the label shows.
    [[nodiscard]] QString label() const;
    [[nodiscard]] ui::GradientSlider *slider() const { return m_slider; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void moved(qreal value);

    VolumeBarProps m_props;
    ui::GradientSlider *m_slider = nullptr;
};

} // namespace zeph
