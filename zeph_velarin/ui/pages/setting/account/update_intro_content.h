#pragma once

#include <QWidget>

#include <functional>

namespace ui {
class BoxedText;
class MultiLineInput;
class TextEditingController;
} // namespace ui

namespace zeph {

struct UpdateIntroContentProps {
    QString introduction;
    /// "保存" with the whole text (empty clears the introduction).
    std::function<void(const QString &)> onSave;
    std::function<void()> onCancel;
};

/// The introduction dialog's body: "自我介绍", its note, the text with its "n/200" counter,
/// "取消" and "保存" (active while the text has at most 200 characters).
class UpdateIntroContent final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 200;

    explicit UpdateIntroContent(UpdateIntroContentProps props, QWidget *parent = nullptr);

    [[nodiscard]] bool canSave() const;
    void save();
    [[nodiscard]] ui::MultiLineInput *input() const { return m_input; }
    [[nodiscard]] ui::TextEditingController *controller() const { return m_controller; }
    [[nodiscard]] ui::BoxedText *saveButton() const { return m_save; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }

private:
    void render();

    UpdateIntroContentProps m_props;
    ui::TextEditingController *m_controller;
    ui::MultiLineInput *m_input = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_save = nullptr;
};

} // namespace zeph
