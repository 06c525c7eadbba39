#pragma once

#include <QWidget>

namespace zeph {

/// The placeholder of a channel list that has not arrived: a long block, then 13 short and
/// long blocks.
class LoadingChannelList final : public QWidget {
    Q_OBJECT
public:
    explicit LoadingChannelList(QWidget *parent = nullptr);
};

} // namespace zeph
