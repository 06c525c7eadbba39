#pragma once

#include <QWidget>

namespace ui {

/// The title row of a settings page: 77 high, an optional icon and a 24 px title.
class TextTitle : public QWidget {
    Q_OBJECT
public:
    TextTitle(const QString &title, const QString &icon = {}, bool keepIconColors = false, QWidget *parent = nullptr);
    void set(const QString &title, const QString &icon, bool keepIconColors);
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString icon() const { return m_icon; }
    [[nodiscard]] bool keepIconColors() const { return m_keepIconColors; }

private:
    void rebuild();
    QString m_title;
    QString m_icon;
    bool m_keepIconColors = false;
    QWidget *m_row = nullptr;
};

} // namespace ui
