#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace ui {

class BoxedText;
class TextEditingController;
class UnderLineInput;

struct RenameFormProps {
    QString title;
    QString hint;
    QString text; ///< the name the input starts with
    int maxLength = 0;
    bool showCounter = true;
    /// Each typed change (not a text set through the controller).
    std::function<void(const QString &)> onChanged;
    /// Asked on every `refresh()`: "保存" is enabled, and Enter saves, only while it holds.
    std::function<bool()> canSave;
    /// "保存" or Enter while `canSave` holds.
    std::function<void()> onSave;
};

/// The body of a rename dialog: the title, an underlined input with its counter, "取消" (closes
/// the dialog around it) and "保存", dimmed while the name cannot be saved.
class RenameForm final : public QWidget {
    Q_OBJECT
public:
    explicit RenameForm(RenameFormProps props, QWidget *parent = nullptr);

    /// Reads `canSave` again and restyles "保存".
    void refresh();
    /// Saves when `canSave` holds; nothing otherwise.
    void save();

    [[nodiscard]] UnderLineInput *input() const { return m_input; }
    [[nodiscard]] TextEditingController *controller() const { return m_controller; }
    [[nodiscard]] BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] BoxedText *saveButton() const { return m_save; }

private:
    [[nodiscard]] bool saveable() const;

    RenameFormProps m_props;
    TextEditingController *m_controller;
    UnderLineInput *m_input = nullptr;
    BoxedText *m_cancel = nullptr;
    BoxedText *m_save = nullptr;
};

} // namespace ui
