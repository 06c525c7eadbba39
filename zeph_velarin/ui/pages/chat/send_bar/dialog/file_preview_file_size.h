#pragma once

#include <QString>
#include <QWidget>

class QLabel;

namespace zeph {

/// The size line: the file's length read once when first shown, "0 B" until then.
class FilePreviewFileSize final : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewFileSize(QString path, QWidget *parent = nullptr);
    [[nodiscard]] QString text() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString m_path;
    QLabel *m_label;
    bool m_read = false;
};

} // namespace zeph
