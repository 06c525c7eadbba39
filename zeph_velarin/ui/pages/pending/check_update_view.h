#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;

namespace zeph {

class CheckingUpdateText;
class VersionBloc;
struct VersionState;

/// The version check panel of the pending screen: the picture, the status title (with typing
/// dots while a request runs) and, after a failure, the way to repair the network.
class CheckUpdateView final : public QWidget {
    Q_OBJECT

public:
    explicit CheckUpdateView(VersionBloc *bloc, QWidget *parent = nullptr);

    [[nodiscard]] QString titleText() const;
    [[nodiscard]] bool showsDots() const;
    [[nodiscard]] bool showsRepair() const;
    /// What pressing "点此修复网络" does; the network service's re-subscription by default.
    void setRepairAction(std::function<void()> repair) { m_repair = std::move(repair); }

    /// Shows `state` (the holder's states arrive here too).
    void display(const VersionState &state);
    /// "检查更新出错", "最新版本" or "正在检查更新" for the state.
    [[nodiscard]] static QString statusLabel(const VersionState &state);

private:
    void render();

    QPointer<VersionBloc> m_bloc;
    QLabel *m_title = nullptr;
    CheckingUpdateText *m_dots = nullptr;
    QWidget *m_repairLine = nullptr;
    std::function<void()> m_repair;
};

} // namespace zeph
