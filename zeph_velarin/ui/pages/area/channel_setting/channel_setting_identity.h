#pragma once

#include "data/models/area_role.h"
#include "logic/bloc/channel_setting/channel_setting_state.h"
#include "ui/widgets/user/channel_setting_select_people.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace ui {
class BoxedIcon;
class TextEditingController;
class UnderLineInput;
}

namespace zeph {

class ChannelSettingBloc;
class PermissionItem;

/// The "私密频道" page of the channel settings: a password for voice channels (hidden digits,
/// a reveal toggle while editing) and access by role level and by named members. Every switch,
/// tick and member change is one event to the holder.
class ChannelSettingIdentity final : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        QList<AreaRole> roles;
        /// The user's level in the area (16: the owner).
        int myLevel = 1;
        /// The area's members other than its owner, read when the picker is built.
        std::function<QStringList()> candidates;
        ChannelSettingSelectPeople::Resolve resolve;
    };

    ChannelSettingIdentity(ChannelSettingBloc &bloc, Dependencies dependencies, QWidget *parent = nullptr);
    ~ChannelSettingIdentity() override;

    [[nodiscard]] PermissionItem *passwordItem() const { return m_passwordItem; }
    [[nodiscard]] ui::UnderLineInput *passwordInput() const { return m_password; }
    [[nodiscard]] ui::BoxedIcon *revealButton() const { return m_reveal; }
    [[nodiscard]] PermissionItem *accessItem() const { return m_accessItem; }
    [[nodiscard]] ChannelSettingSelectPeople *picker() const { return m_picker; }
    [[nodiscard]] QList<QWidget *> roleRows() const { return m_roleRows; }
    /// The headers of the members block ("已添加的成员:", and "添加成员:" while editing).
    [[nodiscard]] QStringList memberHeaders() const { return m_headers; }
    [[nodiscard]] bool passwordRevealed() const { return m_revealed; }

private:
    void render(const ChannelSettingState &state);
    void rebuild(const ChannelSettingState &state);
    QPointer<ChannelSettingBloc> m_bloc;
    Dependencies m_dependencies;
    std::unique_ptr<ui::TextEditingController> m_controller;
    QVBoxLayout *m_sections = nullptr;
    QString m_key;
    bool m_revealed = false;
    PermissionItem *m_passwordItem = nullptr;
    ui::UnderLineInput *m_password = nullptr;
    ui::BoxedIcon *m_reveal = nullptr;
    PermissionItem *m_accessItem = nullptr;
    QPointer<ChannelSettingSelectPeople> m_picker;
    QList<QWidget *> m_roleRows;
    QStringList m_headers;
};

} // namespace zeph
