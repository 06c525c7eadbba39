#pragma once

#include <QWidget>

namespace zeph {

/// The application's one top-level window; the screens are shown inside it.
class RootWindow final : public QWidget {
    Q_OBJECT

public:
    explicit RootWindow(QWidget *parent = nullptr);
};

} // namespace zeph
