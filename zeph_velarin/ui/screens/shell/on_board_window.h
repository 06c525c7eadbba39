#pragma once

#include <QWidget>

namespace zeph {

/// "/userOnboard".
class OnBoardWindow final : public QWidget {
    Q_OBJECT

public:
    explicit OnBoardWindow(QWidget *parent = nullptr);
};

} // namespace zeph
