#pragma once

#include <QWidget>

namespace ui {
class SingleLineSearchBar;
}

namespace zeph {

class AreaSettingBannedBloc;

/// The ban list's search field: every change, the clear button's too, searches at once.
class BannedFilerBar final : public QWidget {
    Q_OBJECT
public:
    explicit BannedFilerBar(AreaSettingBannedBloc &bloc, QWidget *parent = nullptr);
    [[nodiscard]] ui::SingleLineSearchBar *field() const { return m_field; }

private:
    ui::SingleLineSearchBar *m_field = nullptr;
};

} // namespace zeph
