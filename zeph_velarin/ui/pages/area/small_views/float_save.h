#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
}

namespace zeph {

/// The floating save bar of the channel settings and role permission pages: a 566 x 20 strip
/// under a faint rule, then a 566 x 60 row with the lock message at the left and, at the right,
/// "取消" and "保存更改" while editing (save disabled without an action), or the edit button.
class FloatSave final : public QWidget {
    Q_OBJECT
public:
    struct Props {
        std::function<void()> onCancel;
        /// None: "保存更改" is disabled.
        std::function<void()> onSave;
        std::function<void()> onEdit;
        bool showLockMessage = false;
        bool editing = false;
        bool showEditButton = false;
        QString lockMessage;
        QString editLabel;
    };

    explicit FloatSave(Props props, QWidget *parent = nullptr);
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *saveButton() const { return m_save; }
    [[nodiscard]] ui::BoxedText *editButton() const { return m_edit; }
    [[nodiscard]] QWidget *lockMessage() const { return m_lock; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_save = nullptr;
    ui::BoxedText *m_edit = nullptr;
    QWidget *m_lock = nullptr;
};

} // namespace zeph
