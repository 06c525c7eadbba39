#pragma once

#include "data/models/message.h"
#include "ui/interaction/interactive_view.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;

namespace ui {
class DialogRoute;
class MultiLineInput;
class TextEditingController;
} // namespace ui

namespace zeph {

class AuthDataProvider;

class ReportCubit;

/// One report type chip: 72.5 x 36, filled when selected; clicked on release.
class ReportButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    ReportButton(QString type, QWidget *parent = nullptr);
    void setSelected(bool selected);
    [[nodiscard]] bool selected() const { return m_selected; }
    [[nodiscard]] QString type() const { return m_type; }
    [[nodiscard]] QSize sizeHint() const override { return {73, 36}; }

Q_SIGNALS:
    void chosen(const QString &type);

protected:
    void paintEvent(QPaintEvent *event) override;
    void tapped(const QPoint &) override { Q_EMIT chosen(m_type); }

private:
    QString m_type;
    bool m_selected = false;
};

/// A plain text button of the report dialog ("取消", "举报", "确定").
class ReportTextButton final : public ui::InteractiveView {
    Q_OBJECT
public:
    ReportTextButton(QString text, int size, QRgb color, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const { return m_text; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void tapped(const QPoint &) override { Q_EMIT clicked(); }

private:
    QString m_text;
    int m_size;
    QRgb m_color;
};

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

/// The thank-you view after an accepted report.
class ReportSucceed final : public QWidget {
    Q_OBJECT
public:
    explicit ReportSucceed(std::function<void()> close, QWidget *parent = nullptr);
    [[nodiscard]] ReportTextButton *confirmButton() const { return m_confirm; }

private:
    ReportTextButton *m_confirm;
};

/// The dialog's content: owns the form's holder (closed with the view) and shows the form
/// until a report is accepted, then the thank-you view.
class Report final : public QWidget {
    Q_OBJECT
public:
    Report(const AuthDataProvider &identity, QString areaId, QString channelId, QString messageId,
           std::function<void()> close, QWidget *parent = nullptr);
    ~Report() override;
    [[nodiscard]] ReportCubit &cubit() const { return *m_cubit; }
    [[nodiscard]] ReportContent *content() const { return m_content; }
    [[nodiscard]] ReportSucceed *succeed() const { return m_succeed; }

private:
    void sync();

    ReportCubit *m_cubit;
    std::function<void()> m_close;
    ReportContent *m_content = nullptr;
    ReportSucceed *m_succeed = nullptr;
};

/// Opens the 350 px report dialog for the message over `context`'s window, reporting as
/// `identity`; the message is named by its service id.
ui::DialogRoute *openReportDialog(QWidget *context, const Message &message, const AuthDataProvider &identity);

} // namespace zeph
