#pragma once

#include <QWidget>

namespace ui {

/// The picture, "网络连接已中断" and "请检查你的网络", centred.
class NetworkLostDialog : public QWidget {
    Q_OBJECT
public:
    explicit NetworkLostDialog(QWidget *parent = nullptr);
};

} // namespace ui
