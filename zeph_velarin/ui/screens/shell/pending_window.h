#pragma once

#include "ui/pages/pending/pending_switcher.h"
#include "ui/screens/shell/shell_context.h"

#include <QPointer>
#include <QString>
#include <QWidget>

namespace zeph {

/// "/pending": the start-up checks on the background.
class PendingWindow final : public QWidget {
    Q_OBJECT

public:
    explicit PendingWindow(const ShellContext &context, QWidget *parent = nullptr);
    [[nodiscard]] PendingProvider *provider() const { return m_provider; }

private:
    QPointer<PendingProvider> m_provider;
};

} // namespace zeph
