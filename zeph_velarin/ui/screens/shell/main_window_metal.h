#pragma once

#include "logging/logger.h"
#include "logic/provider/main_blocs_provider.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zeph {

/// The signed-in window: the main form, the main state holders around the window's frame;
/// its end (sign-out, ejection) closes every cached area holder.
class MainWindowMetal final : public QWidget {
    Q_OBJECT

public:
    explicit MainWindowMetal(const QString &initArea, QWidget *parent = nullptr);
    ~MainWindowMetal() override;

    [[nodiscard]] MainBlocsProvider *provider() const { return m_provider; }

private:
    QPointer<MainBlocsProvider> m_provider;
    QMetaObject::Connection m_focusLog;
    logging::Logger m_focusLogger;
};

} // namespace zeph
