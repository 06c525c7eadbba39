#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class StickersBloc;

/// The add button: after the short input mask, the picture picker (animations allowed); a
/// chosen file is added to the stickers while the button still shows.
class StickerPanelButtonAddWrapper final : public QWidget {
    Q_OBJECT
public:
    StickerPanelButtonAddWrapper(StickersBloc *stickers, QWidget *parent = nullptr);
    /// Picks a file and adds it, as a click does.
    void addSticker();

private:
    QPointer<StickersBloc> m_stickers;
};

} // namespace zeph
