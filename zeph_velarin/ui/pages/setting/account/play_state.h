#pragma once

#include "data/models/game_item.h"

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace select_ui {
template <class T>
class TagSelect;
}

namespace zeph {

class GameAndTime;
class ImageSource;
class ToggleSetting;
class UserBloc;
struct UserState;

/// "当前动态": the selected game (or the hint to add one), the selector of the custom games then
/// the detected ones (custom ones deletable, a typed name added with Enter) and the switch that
/// shows the activity on the profile card. It keeps nothing: it renders the user's state and
/// sends the user's events.
class PlayState final : public QWidget {
    Q_OBJECT
public:
    /// `images`: the game icons' pictures.
    PlayState(UserBloc &user, ImageSource &images, QWidget *parent = nullptr);
    ~PlayState() override;

    [[nodiscard]] select_ui::TagSelect<GameItem> *selector() const { return m_selector; }
    [[nodiscard]] ToggleSetting *displaySwitch() const { return m_display; }
    [[nodiscard]] GameAndTime *gameView() const { return m_game; }

private:
    void render(const UserState &state);

    QPointer<UserBloc> m_user;
    ImageSource &m_images;
    QVBoxLayout *m_gameBox = nullptr;
    GameAndTime *m_game = nullptr;
    QString m_shownGame;
    QString m_shownIcon;
    select_ui::TagSelect<GameItem> *m_selector = nullptr;
    ToggleSetting *m_display = nullptr;
};

} // namespace zeph
