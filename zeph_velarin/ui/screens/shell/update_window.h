#pragma once

#include <QWidget>

namespace zeph {

class UpdaterBloc;

/// "/update": the download on the background.
class UpdateWindow final : public QWidget {
    Q_OBJECT

public:
    explicit UpdateWindow(UpdaterBloc *updater, QWidget *parent = nullptr);
};

} // namespace zeph
