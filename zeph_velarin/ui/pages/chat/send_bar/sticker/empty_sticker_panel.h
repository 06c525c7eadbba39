#pragma once

#include <QWidget>

namespace zeph {

class StickersBloc;

/// The empty tab: the add button and "点击添加自定义表情" below it.
class EmptyStickerPanel final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyStickerPanel(StickersBloc *stickers, QWidget *parent = nullptr);
};

} // namespace zeph
