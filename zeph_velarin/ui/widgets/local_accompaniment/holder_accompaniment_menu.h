#pragma once

#include "ui/pages/chat/send_bar/addons/send_bar_addon_sources.h"
#include "ui/widgets/local_accompaniment/local_accompaniment_mixin.h"

#include <QPointer>
#include <QWidget>

namespace zeph {

class LocalAccompanimentBloc;

/// The send bar's "播放伴奏" over the accompaniment holder: whether a source plays, and the same
/// source menu as the voice card's button, opened from the view it is given.
class HolderAccompanimentMenu final : public AccompanimentMenu {
    Q_OBJECT
public:
    explicit HolderAccompanimentMenu(LocalAccompanimentBloc *bloc, QObject *parent = nullptr);
    ~HolderAccompanimentMenu() override;

    /// The view the menu opens from (the add-on button); none keeps the menu shut.
    void setView(QWidget *view);
    [[nodiscard]] bool isPlay() const override;
    void showAt(QPoint globalPosition) override;
    void dismiss() override;
    [[nodiscard]] LocalAccompanimentMixin *menu() const { return m_menu; }

private:
    QPointer<LocalAccompanimentBloc> m_bloc;
    QPointer<LocalAccompanimentMixin> m_menu;
    bool m_playing = false;
};

} // namespace zeph
