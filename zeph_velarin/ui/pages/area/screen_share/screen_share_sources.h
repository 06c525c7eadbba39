#pragma once

#include "logic/bloc/screen_share/screen_share_state.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class QVBoxLayout;

namespace zeph {

class ScreenShareBloc;
class ScreenShareGridView;
class ScreenShareScreenCheck;
class ScreenShareSourceTitle;
class ScreenShareThumbnails;

/// The picker's capture sources: nothing before a listing, a spinner while it runs, "加载失败"
/// when it failed, else the tabs over the grid of windows or displays (the displays with the
/// sound option under them), in a scroll view.
class ScreenShareSources final : public QWidget {
    Q_OBJECT
public:
    explicit ScreenShareSources(ScreenShareBloc &bloc, QWidget *parent = nullptr);
    ~ScreenShareSources() override;

    [[nodiscard]] ScreenShareSourceTitle *title() const { return m_title; }
    [[nodiscard]] ScreenShareGridView *grid() const { return m_grid; }
    [[nodiscard]] ScreenShareScreenCheck *screenCheck() const { return m_check; }
    [[nodiscard]] const std::shared_ptr<ScreenShareThumbnails> &thumbnails() const { return m_thumbnails; }
    [[nodiscard]] ScreenSourcesState shownState() const { return m_shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();
    void rebuild();

    QPointer<ScreenShareBloc> m_bloc;
    std::shared_ptr<ScreenShareThumbnails> m_thumbnails;
    QVBoxLayout *m_column;
    QWidget *m_content = nullptr;
    ScreenShareSourceTitle *m_title = nullptr;
    ScreenShareGridView *m_grid = nullptr;
    ScreenShareScreenCheck *m_check = nullptr;
    ScreenSourcesState m_shown = ScreenSourcesState::screenSourcesIdle;
    bool m_windowPage = true;
    int m_listing = -1;
};

} // namespace zeph
