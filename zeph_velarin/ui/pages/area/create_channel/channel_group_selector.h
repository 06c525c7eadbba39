#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <utility>

namespace select_ui {
template <class T>
class Select;
} // namespace select_ui

namespace zeph {

class AreaBloc;
class CreateChannelBloc;

/// The create-channel dialog's group choice: the area's groups, in order, as options, and the
/// dialog's chosen group as the value. The options follow the area's state, rebuilt only when
/// the groups' ids or names change. While nothing is chosen it takes the area's first group as
/// soon as there is one; a group the user picked stays.
class ChannelGroupSelector final : public QWidget {
    Q_OBJECT
public:
    ChannelGroupSelector(CreateChannelBloc &dialog, AreaBloc *area, QWidget *parent = nullptr);

    [[nodiscard]] select_ui::Select<QString> *select() const { return m_select; }
    /// How often the options were rebuilt.
    [[nodiscard]] int optionBuilds() const { return m_optionBuilds; }
    /// What a pick of the menu does (the menu's own entries call it).
    void choose(const QString &groupId);

private:
    void followArea();
    void render();

    QPointer<CreateChannelBloc> m_dialog;
    QPointer<AreaBloc> m_area;
    select_ui::Select<QString> *m_select = nullptr;
    QList<std::pair<QString, QString>> m_groups;
    QString m_shownValue;
    bool m_userChose = false;
    int m_optionBuilds = 0;
};

} // namespace zeph
