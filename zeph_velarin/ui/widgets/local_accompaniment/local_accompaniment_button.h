#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {
class BoxedIcon;
}

namespace zeph {

class LocalAccompanimentBloc;
class LocalAccompanimentMixin;

/// The music button of the own voice card: lit with the playing source's title while a source
/// plays, "播放伴奏" when idle; a tap opens the source menu. Greyed while the user shares a
/// screen ("屏幕共享会自动播放伴奏").
class LocalAccompanimentButton final : public QWidget {
    Q_OBJECT
public:
    static inline const QString kIdleTip = QStringLiteral("播放伴奏");
    static inline const QString kSharingTip = QStringLiteral("屏幕共享会自动播放伴奏");

    /// `isScreenSharing` may be empty: the user then never shares. Call `refresh` when it changes.
    LocalAccompanimentButton(LocalAccompanimentBloc *bloc, std::function<bool()> isScreenSharing, QWidget *parent = nullptr);

    /// Follows the holder and the share flag again.
    void refresh();

    [[nodiscard]] ui::BoxedIcon *icon() const { return m_icon; }
    [[nodiscard]] LocalAccompanimentMixin &menu() const { return *m_menu; }

private:
    void open(QPoint globalPosition);

    QPointer<LocalAccompanimentBloc> m_bloc;
    std::function<bool()> m_isScreenSharing;
    ui::BoxedIcon *m_icon = nullptr;
    LocalAccompanimentMixin *m_menu = nullptr;
};

} // namespace zeph
