#pragma once

#include "logging/logger.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class Tray;

/// Gives the tray its menu and answers its clicks while the wrapped window shows. The last
/// wrapper created sets the menu: "显示主界面" only where `showItem` is on (the main window).
class TrayWrapper final : public QWidget {
    Q_OBJECT

public:
    TrayWrapper(bool showItem, QWidget *child, QWidget *parent = nullptr);

    [[nodiscard]] bool showItem() const { return m_showItem; }

private:
    void attach();
    void onMenuItem(const QString &key);

    bool m_showItem;
    QPointer<Tray> m_tray;
    logging::Logger m_logger;
};

} // namespace zeph
