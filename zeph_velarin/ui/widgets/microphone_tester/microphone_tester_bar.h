#pragma once

#include "ui/widgets/microphone_tester/microphone_tester_item.h"

#include <QList>
#include <QWidget>

namespace zeph {

/// The level bar: 46 segments 8 px apart; the first `litCount` are lit.
class MicrophoneTesterBar final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSegments = 46;
    static constexpr int kGap = 8;

    explicit MicrophoneTesterBar(QWidget *parent = nullptr);
    void setLitCount(int litCount);
    [[nodiscard]] int litCount() const { return m_litCount; }
    [[nodiscard]] QList<MicrophoneTesterItem *> items() const { return m_items; }

private:
    QList<MicrophoneTesterItem *> m_items;
    int m_litCount = 0;
};

} // namespace zeph
