#pragma once

#include "constants/emoji.h"
#include "data/models/sticker.h"
#include "ui/widgets/user/emoji_picker_presenter.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QAbstractButton;

namespace zeph {

class EmojiPanel;
class EmojiDataProvider;
class EmojisCubit;

/// The composer's emoji and sticker panel: the tabs it offers side by side (both keep their
/// state while hidden, only the current one shows) and, with more than one, the 38 px tab row
/// ("默认表情", "自定义表情"). It opens on the first tab of its list.
class SendBarPanel final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTabRowHeight = 38;
    /// Builds the sticker tab; `onSticker` is called with a sticker the user picked to send.
    using StickerTabFactory = std::function<QWidget *(std::function<void(const Sticker &)> onSticker, QWidget *parent)>;

    struct Props {
        std::function<void(const Emoji &)> onEmoji;
        std::function<void(const Sticker &)> onSticker;
        QList<PanelType> showPanelTypes;
        EmojisCubit *emojis = nullptr;
        /// The loaded emoji table, shown while the cubit has none.
        EmojiDataProvider *table = nullptr;
        /// The sticker tab (`StickerPanelSwitcher::tab`); without one it stays empty.
        StickerTabFactory stickerTab;
    };

    explicit SendBarPanel(Props props, QWidget *parent = nullptr);

    /// The pickers' factory of this panel on `table`; `emojis` gives the recent-emoji holder (or
    /// null) and `stickerTab` the sticker tab each time a panel opens.
    [[nodiscard]] static EmojiPanelFactory factory(EmojiDataProvider &table, std::function<EmojisCubit *()> emojis,
                                                   StickerTabFactory stickerTab);

    [[nodiscard]] std::optional<PanelType> current() const { return m_current; }
    void showTab(PanelType type);
    [[nodiscard]] EmojiPanel *emojiPanel() const { return m_emoji; }
    [[nodiscard]] QWidget *stickerTab() const { return m_sticker; }
    [[nodiscard]] bool hasTabRow() const { return m_tabRow != nullptr; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void applyTab();

    Props m_props;
    std::optional<PanelType> m_current;
    EmojiPanel *m_emoji = nullptr;
    QWidget *m_sticker = nullptr;
    QWidget *m_tabRow = nullptr;
    QAbstractButton *m_emojiTab = nullptr;
    QAbstractButton *m_stickerTab = nullptr;
};

} // namespace zeph
