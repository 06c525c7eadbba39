#pragma once

#include <QString>
#include <QWidget>

namespace zeph {

/// "/": the main window on the initial area.
class MainWindowMetalWrapper final : public QWidget {
    Q_OBJECT

public:
    MainWindowMetalWrapper(const QString &title, const QString &initArea, QWidget *parent = nullptr);

    [[nodiscard]] const QString &title() const { return m_title; }
    [[nodiscard]] const QString &initArea() const { return m_initArea; }

private:
    QString m_title;
    QString m_initArea;
};

} // namespace zeph
