#pragma once

#include "logic/bloc/local_accompaniment/local_accompaniment_state.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class TooltipWrapper;
}

namespace zeph {

class LocalAccompanimentBloc;
class MusicRow;

struct MusicItemProps {
    /// The source: its path (a full path, or a file name for the fixed players; "" for the whole
    /// system) and its title.
    platform::ProcessItem item;
    QString icon;
    /// Matched by full path (the more sources), else by file name (the fixed players).
    bool byFullPath = false;
    int width = 180;
    /// Closes the menu.
    std::function<void()> closeMenu;
};

/// A source of the accompaniment menu: enabled when its program runs (the whole system always),
/// marked while it plays; a tap plays it and closes the menu. A disabled source says "应用未启动".
class MusicItem final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kNotRunning = QStringLiteral("应用未启动");

    MusicItem(LocalAccompanimentBloc *bloc, MusicItemProps props, QWidget *parent = nullptr);

    [[nodiscard]] MusicRow *row() const { return m_row; }
    [[nodiscard]] bool isEnabledSource() const;
    [[nodiscard]] QString tooltipText() const;
    /// The row's looks for a state: found, enabled, checked.
    [[nodiscard]] static std::optional<platform::ProcessItem> found(const LocalAccompanimentState &state, const MusicItemProps &props);
    [[nodiscard]] static bool checked(const LocalAccompanimentState &state, const MusicItemProps &props);

private:
    struct Inputs {
        qsizetype offered = 0;
        QString exe;
        bool isPlay = false;
        friend bool operator==(const Inputs &, const Inputs &) = default;
    };
    void follow();
    void rebuild();
    void tap();

    QPointer<LocalAccompanimentBloc> m_bloc;
    MusicItemProps m_props;
    std::optional<Inputs> m_inputs;
    MusicRow *m_row = nullptr;
    ui::TooltipWrapper *m_tooltip = nullptr;
};

} // namespace zeph
