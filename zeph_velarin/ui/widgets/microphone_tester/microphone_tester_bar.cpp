#include "ui/widgets/microphone_tester/microphone_tester_bar.h"

#include <QHBoxLayout>

namespace zeph {

MicrophoneTesterBar::MicrophoneTesterBar(QWidget *parent)
    : QWidget(parent)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    for (int i = 0; i < kSegments; ++i) {
        auto *item = new MicrophoneTesterItem(this);
        row->addWidget(item);
        m_items.append(item);
    }
    setFixedSize(kSegments * MicrophoneTesterItem::kWidth + (kSegments - 1) * kGap, MicrophoneTesterItem::kHeight);
}

void MicrophoneTesterBar::setLitCount(int litCount)
{
    m_litCount = std::clamp(litCount, 0, kSegments);
    for (int i = 0; i < kSegments; ++i) {
        m_items[i]->setLit(i < m_litCount);
    }
}

} // namespace zeph
