#pragma once

#include "data/models/sticker.h"
#include "ui/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QMovie;

namespace zeph {

class StickersBloc;

/// One 60 px sticker cell: the downloaded file drawn contained and centred (animated when it
/// moves), a placeholder when it cannot be drawn, a rounded outline while hovered or pressed
/// (red in remove mode). Releasing a press over it calls `onTap`.
class StickerItem final : public ui::InteractiveView {
    Q_OBJECT
public:
    static constexpr int kSize = 60;
    StickerItem(Sticker sticker, std::function<void(const Sticker &)> onTap, bool removing, QWidget *parent = nullptr);
    [[nodiscard]] const Sticker &sticker() const { return m_sticker; }
    [[nodiscard]] bool drawable() const { return !m_still.isNull() || m_movie != nullptr; }
    /// The file is still being read (off the UI thread).
    [[nodiscard]] bool loading() const { return m_loading; }
    QSize sizeHint() const override { return {kSize, kSize}; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Sticker m_sticker;
    std::function<void(const Sticker &)> m_onTap;
    bool m_removing;
    QImage m_still;
    QMovie *m_movie = nullptr;
    bool m_loading = false;
};

/// The cell-sized buttons of the sticker grid.
class StickerPanelButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    enum class Kind { add, remove, finish };
    StickerPanelButton(Kind kind, std::function<void()> onTap, QWidget *parent = nullptr);
    [[nodiscard]] Kind kind() const { return m_kind; }
    QSize sizeHint() const override { return {StickerItem::kSize, StickerItem::kSize}; }

protected:
    void tapped(const QPoint &) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Kind m_kind;
    std::function<void()> m_onTap;
};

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

/// The empty tab: the add button and "点击添加自定义表情" below it.
class EmptyStickerPanel final : public QWidget {
    Q_OBJECT
public:
    explicit EmptyStickerPanel(StickersBloc *stickers, QWidget *parent = nullptr);
};

/// The grid: the add button (not in remove mode), the downloaded stickers, then the remove or
/// finish button. In remove mode a click deletes; otherwise it sends through `onSent`.
class StickersPanel final : public QWidget {
    Q_OBJECT
public:
    StickersPanel(StickersBloc *stickers, std::function<void(const Sticker &)> onSent, QWidget *parent = nullptr);
    [[nodiscard]] bool removing() const { return m_removing; }
    void setRemoving(bool removing);
    [[nodiscard]] QList<StickerItem *> items() const;
    [[nodiscard]] QList<StickerPanelButton *> buttons() const;

private:
    void rebuild();
    void onStickerTap(const Sticker &sticker);

    QPointer<StickersBloc> m_stickers;
    std::function<void(const Sticker &)> m_onSent;
    bool m_removing = false;
    QWidget *m_content = nullptr;
    QPointer<QWidget> m_grid;
};

/// The sticker tab: the empty panel while there are no stickers, the grid otherwise; it
/// changes only when the emptiness does.
class StickerPanelSwitcher final : public QWidget {
    Q_OBJECT
public:
    StickerPanelSwitcher(StickersBloc *stickers, std::function<void(const Sticker &)> onSent, QWidget *parent = nullptr);
    [[nodiscard]] QWidget *shown() const { return m_shown; }
    /// Makes the composer's panel use this tab, with the main window's sticker holder.
    static void install();

private:
    void apply();

    QPointer<StickersBloc> m_stickers;
    std::function<void(const Sticker &)> m_onSent;
    QWidget *m_shown = nullptr;
    std::optional<bool> m_empty;
};

} // namespace zeph
