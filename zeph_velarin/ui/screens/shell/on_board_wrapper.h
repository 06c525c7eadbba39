#pragma once

#include <QWidget>

namespace zeph {

/// The on-board window: as the sign-in window, with the on-board pages.
class OnBoardWrapper final : public QWidget {
    Q_OBJECT

public:
    explicit OnBoardWrapper(QWidget *parent = nullptr);
};

} // namespace zeph
