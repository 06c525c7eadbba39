#pragma once

#include "ui/pages/setting/change_log_model.h"

#include <QWidget>

class QVBoxLayout;

namespace zeph {

/// One release note: the date "MM-dd" at the left with the time line under it (only when the
/// note has content), the title and the Markdown content beside it.
class ChangeLogItemWidget final : public QWidget {
    Q_OBJECT

public:
    explicit ChangeLogItemWidget(ChangeLogModel model, QWidget *parent = nullptr);
    [[nodiscard]] const ChangeLogModel &model() const { return m_model; }
    [[nodiscard]] bool drawsTimeLine() const { return !m_model.content.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChangeLogModel m_model;
};

/// "/setting/changeLog": every year's heading followed by its release notes, newest first.
class ChangeLogPage final : public QWidget {
    Q_OBJECT

public:
    explicit ChangeLogPage(QWidget *parent = nullptr);
    [[nodiscard]] QList<ChangeLogItemWidget *> items() const { return m_items; }

private:
    QList<ChangeLogItemWidget *> m_items;
};

} // namespace zeph
