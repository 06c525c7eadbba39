#pragma once

#include "data/models/channel.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class DialogRoute;
class FixedText;
class TextEditingController;
class UnderLineInput;
} // namespace ui

class QLabel;

namespace zeph {

class AreaBloc;
class CopyChannelHolder;

/// Width of the three channel dialogs.
inline constexpr int kChannelDialogWidth = 350;

/// Copies a channel under a new name: the explanation, the name input (starting with the source
/// channel's name) and "创建频道", which is enabled while the name can be saved.
class CopyChannel final : public QWidget {
    Q_OBJECT
public:
    explicit CopyChannel(CopyChannelHolder &holder, QWidget *parent = nullptr);

    void copyChannel();
    [[nodiscard]] QLabel *explanation() const { return m_explanation; }
    [[nodiscard]] ui::UnderLineInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *createButton() const { return m_create; }

private:
    void render();
    QPointer<CopyChannelHolder> m_holder;
    ui::TextEditingController *m_controller;
    QLabel *m_explanation = nullptr;
    ui::UnderLineInput *m_input = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_create = nullptr;
};

/// Asks before a channel is deleted; "删除频道" sends the deletion and closes at once.
class DeleteChannel final : public QWidget {
    Q_OBJECT
public:
    DeleteChannel(Channel channel, AreaBloc *bloc, QWidget *parent = nullptr);
    [[nodiscard]] QLabel *question() const { return m_question; }
    [[nodiscard]] ui::BoxedText *deleteButton() const { return m_delete; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }

private:
    QLabel *m_question = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_delete = nullptr;
};

/// Asks before a channel group (分类) is deleted; "删除分类" sends the deletion and closes at once.
class DeleteGroup final : public QWidget {
    Q_OBJECT
public:
    DeleteGroup(QString groupName, QString groupId, QString areaId, AreaBloc *bloc, QWidget *parent = nullptr);
    [[nodiscard]] QLabel *question() const { return m_question; }
    [[nodiscard]] ui::BoxedText *deleteButton() const { return m_delete; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }

private:
    QLabel *m_question = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_delete = nullptr;
};

/// The openers the menus call; each shows its dialog in a 350-pixel basic dialog over
/// `context`'s window and gives its route (null while nothing can be shown).
/// The copy's success adds the new channel to the source channel's group; success or failure
/// closes the dialog.
ui::DialogRoute *openCopyChannelDialog(QWidget *context, AreaBloc *bloc, CopyChannelHolder *holder);
ui::DialogRoute *openDeleteChannelDialog(QWidget *context, AreaBloc *bloc, const Channel &channel);
ui::DialogRoute *openDeleteGroupDialog(QWidget *context, AreaBloc *bloc, const QString &groupName,
                                       const QString &groupId, const QString &areaId);

} // namespace zeph
