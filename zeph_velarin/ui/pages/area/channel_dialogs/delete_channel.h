#pragma once

#include "data/models/channel.h"

#include <QWidget>

class QLabel;

namespace ui {
class BoxedText;
} // namespace ui

namespace zeph {

class AreaBloc;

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

} // namespace zeph
