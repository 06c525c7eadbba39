#pragma once

#include "logic/bloc/area_setting_banned/area_setting_banned_state.h"
#include "ui/pages/area/area_setting/banned_list_item.h"

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace ui {
class FixedText;
}

namespace zeph {

class AreaSettingBannedBloc;
class ImageSource;

/// The ban list under the search field: "未找到匹配结果" for a search that matches nobody,
/// "暂无封禁成员" when nobody is banned, else "封禁人数(n)" over the rows.
class BannedList final : public QWidget {
    Q_OBJECT
public:
    /// `images`: the rows' avatars.
    BannedList(AreaSettingBannedBloc &bloc, BannedListItem::Actions actions, ImageSource &images, QWidget *parent = nullptr);

    /// "" while a list shows, else the empty caption.
    [[nodiscard]] QString emptyCaption() const { return m_emptyCaption; }
    /// The count line ("" when none shows).
    [[nodiscard]] QString countLine() const;
    [[nodiscard]] QList<BannedListItem *> rows() const;

private:
    void render(const AreaSettingBannedState &state);

    BannedListItem::Actions m_actions;
    ImageSource &m_images;
    QVBoxLayout *m_column = nullptr;
    QWidget *m_content = nullptr;
    ui::FixedText *m_count = nullptr;
    QString m_emptyCaption;
    std::optional<AreaSettingBannedState> m_shown;
};

} // namespace zeph
