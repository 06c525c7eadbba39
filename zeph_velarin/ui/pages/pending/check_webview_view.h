#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class EnsureWebviewCubit;

/// The missing web-view runtime panel of the pending screen; empty once the runtime is there.
class CheckWebviewView final : public QWidget {
    Q_OBJECT

public:
    explicit CheckWebviewView(EnsureWebviewCubit *cubit, QWidget *parent = nullptr);

    [[nodiscard]] bool showsMissingPanel() const;

private:
    void render();

    QPointer<EnsureWebviewCubit> m_cubit;
    QWidget *m_panel = nullptr;
};

} // namespace zeph
