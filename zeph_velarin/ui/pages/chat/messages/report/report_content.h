#pragma once

#include "ui/pages/chat/messages/report/report_button.h"
#include "ui/pages/chat/messages/report/report_text_button.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace ui {
class MultiLineInput;
class TextEditingController;
} // namespace ui

namespace zeph {

class ReportCubit;

/// The form: title, the eight type chips, the description and its buttons.
class ReportContent final : public QWidget {
    Q_OBJECT
public:
    ReportContent(ReportCubit &cubit, std::function<void()> close, QWidget *parent = nullptr);
    ~ReportContent() override;
    [[nodiscard]] QList<ReportButton *> chips() const { return m_chips; }
    [[nodiscard]] ReportTextButton *submitButton() const { return m_submit; }
    [[nodiscard]] ReportTextButton *cancelButton() const { return m_cancel; }
    [[nodiscard]] ui::MultiLineInput *description() const { return m_input; }
    [[nodiscard]] QString labelText() const;

private:
    void sync();

    ReportCubit &m_cubit;
    QList<ReportButton *> m_chips;
    QLabel *m_label = nullptr;
    ui::TextEditingController *m_controller = nullptr;
    ui::MultiLineInput *m_input = nullptr;
    ReportTextButton *m_cancel = nullptr;
    ReportTextButton *m_submit = nullptr;
};

} // namespace zeph
