#pragma once

#include "select/context_menu_action.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace select_ui {
class ContextMenuMixin;
}

namespace zeph {

class LocalAccompanimentBloc;

/// Opens the accompaniment's source menu "伴奏来源" from a view: the header, the three fixed
/// players, "更多音源" with the other programs and "全部音源", a divider and the volume bar.
/// Opening takes the program list again first, so the menu offers what runs now.
class LocalAccompanimentMixin final : public QObject {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("伴奏来源");
    static inline const QString kHeaderTip = QStringLiteral("如果识别不到音源，请确认该程序有可见的窗口");
    static inline const QString kMore = QStringLiteral("更多音源");
    static inline const QString kAll = QStringLiteral("全部音源");

    /// `refresh` takes the program list again (the platform's list unless given).
    LocalAccompanimentMixin(QWidget *view, LocalAccompanimentBloc *bloc, std::function<void()> refresh = {});
    ~LocalAccompanimentMixin() override;

    /// Opens the menu with its top left at `globalPosition`, at most `maxHeight` high.
    void showLocalAccompanimentContextMenu(QPoint globalPosition, std::optional<qreal> maxHeight = std::nullopt);
    void dismiss();
    [[nodiscard]] bool isOpen() const;
    [[nodiscard]] select_ui::ContextMenuMixin &menu() const { return *m_menu; }

    /// The menu's entries for the holder's state now.
    [[nodiscard]] static std::vector<select_ui::ContextMenuAction> entries(LocalAccompanimentBloc *bloc,
                                                                           const std::function<void()> &closeMenu);

private:
    QPointer<QWidget> m_view;
    QPointer<LocalAccompanimentBloc> m_bloc;
    std::function<void()> m_refresh;
    select_ui::ContextMenuMixin *m_menu;
};

} // namespace zeph
