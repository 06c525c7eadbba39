#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class BoxedText;
class TextEditingController;
class UnderLineInput;
} // namespace ui

namespace zeph {

class AreaDetailBasicBloc;

/// "更改域名": the name input (at most 20 user-perceived characters, with a counter) starting
/// with the current name, "取消" and "保存". Saving, and Enter, need a name that is not blank.
class ChangeAreaName final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLength = 20;
    explicit ChangeAreaName(AreaDetailBasicBloc &bloc, QWidget *parent = nullptr);

    /// Not blank once trimmed, and at most 20 user-perceived characters.
    [[nodiscard]] static bool isValidName(const QString &name);
    [[nodiscard]] ui::UnderLineInput *input() const { return m_input; }
    [[nodiscard]] ui::BoxedText *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::BoxedText *saveButton() const { return m_save; }

private:
    void render();
    void submit();
    QPointer<AreaDetailBasicBloc> m_bloc;
    ui::TextEditingController *m_controller;
    ui::UnderLineInput *m_input = nullptr;
    ui::BoxedText *m_cancel = nullptr;
    ui::BoxedText *m_save = nullptr;
};

} // namespace zeph
