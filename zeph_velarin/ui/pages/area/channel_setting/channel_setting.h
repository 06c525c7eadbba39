#pragma once

#include "logic/bloc/channel_setting/channel_setting_state.h"
#include "ui/widgets/user/channel_setting_select_people.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QStackedLayout;
class QVBoxLayout;

namespace ui {
class TextTitle;
}

namespace zeph {

class AreaBloc;
class ChannelSettingBloc;
class FloatSave;
class NavBloc;

/// The channel settings ("/area/channel/setting?areaId=…&&channelId=…"): a left column with
/// "返回", "基本信息", "私密频道" and "删除频道", and at the right the title, the chosen page and
/// the save bar. While the edits differ from what was loaded, navigation is locked. A route
/// whose channel the holder does not hold loads it; a channel the user may not edit shows
/// nothing editable.
class ChannelSetting final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        /// The route the page was built for.
        QString route;
        /// The area's members other than its owner (the picker's candidates).
        std::function<QStringList()> candidates;
        ChannelSettingSelectPeople::Resolve resolve;
        /// Opens the deletion dialog; none: the channel list's dialog.
        std::function<void(QWidget *context, AreaBloc &area, const Channel &channel)> deleteChannel;
    };

    ChannelSetting(AreaBloc &area, NavBloc &nav, ChannelSettingBloc &bloc, Dependencies dependencies,
                   QWidget *parent = nullptr);

    /// The route's channel id.
    [[nodiscard]] QString channelId() const { return m_channelId; }
    /// Whether the user may edit the channel (else the page shows a notice only).
    [[nodiscard]] bool editable() const { return m_editable; }
    [[nodiscard]] QStringList menuEntries() const { return m_menuEntries; }
    [[nodiscard]] QWidget *page() const { return m_page; }
    [[nodiscard]] FloatSave *saveBar() const;
    [[nodiscard]] ui::TextTitle *title() const { return m_title; }

    /// The left column's actions, as their entries do (each refused with the shake while locked).
    void back();
    void choose(SelectChannelSettingMenu menu);
    void chooseDelete();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void renderAll();
    void renderMenu(const ChannelSettingState &state);
    void renderPage(const ChannelSettingState &state);
    void renderBar(const ChannelSettingState &state);
    void followLock();
    void checkRoute();
    [[nodiscard]] bool refusedByLock();
    QPointer<AreaBloc> m_area;
    QPointer<NavBloc> m_nav;
    QPointer<ChannelSettingBloc> m_bloc;
    Dependencies m_dependencies;
    QString m_areaId;
    QString m_channelId;
    bool m_editable = false;
    bool m_deleting = false;
    bool m_saving = false;
    QString m_menuKey;
    QString m_pageKey;
    QString m_barKey;
    QStringList m_menuEntries;
    QVBoxLayout *m_menuLayout = nullptr;
    QVBoxLayout *m_pageLayout = nullptr;
    ui::TextTitle *m_title = nullptr;
    QPointer<QWidget> m_page;
    QWidget *m_right = nullptr;
    QWidget *m_barStrip = nullptr;
    QPointer<FloatSave> m_bar;
};

} // namespace zeph
