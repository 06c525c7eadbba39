#pragma once

#include <QWidget>

namespace zeph {

class MixerContainer;

/// The strip's bar: the container, sized to it.
class MixerBar final : public QWidget {
    Q_OBJECT
public:
    explicit MixerBar(MixerContainer *container, QWidget *parent = nullptr);
    [[nodiscard]] MixerContainer *container() const { return m_container; }

private:
    MixerContainer *m_container;
};

} // namespace zeph
