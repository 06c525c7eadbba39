#pragma once

#include <QWidget>

#include <functional>

namespace ui {

class BoxedButtonTextWithIcon;
class FixedText;
class FixedIcon;

/// A section header of a settings side bar: 36 high, 12-pixel indent, 14 px text.
class SettingMainHeader : public QWidget {
    Q_OBJECT
public:
    explicit SettingMainHeader(const QString &title, QWidget *parent = nullptr);
};

struct SettingButtonTextProps {
    QString text;
    QString icon;
    bool selected = false;
    std::function<void()> onTap;
    bool warning = false;
    bool keepIconColors = false;
};

/// An entry of a settings side bar: icon and label, with selected and warning looks.
class SettingButtonText : public QWidget {
    Q_OBJECT
public:
    explicit SettingButtonText(SettingButtonTextProps props, QWidget *parent = nullptr);
    [[nodiscard]] BoxedButtonTextWithIcon *button() const { return m_button; }

private:
    BoxedButtonTextWithIcon *m_button = nullptr;
};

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

/// A settings page's title: text, icon and whether the icon keeps its own colours.
struct SettingTitle {
    QString title;
    QString icon;
    bool keepIconColors = false;
    friend bool operator==(const SettingTitle &, const SettingTitle &) = default;
};

/// The settings window's title row; the application chooses the title for its current page.
class SettingBannerWrapper : public QWidget {
    Q_OBJECT
public:
    using Title = SettingTitle;

    explicit SettingBannerWrapper(const Title &title = {}, QWidget *parent = nullptr);
    /// The application calls this whenever its page (or membership) changes.
    void setTitle(const Title &title);
    [[nodiscard]] TextTitle *title() const { return m_title; }

private:
    TextTitle *m_title = nullptr;
};

/// A heading row of the membership payment pages: 20 px in a 28-pixel row.
class SettingBanner : public QWidget {
    Q_OBJECT
public:
    explicit SettingBanner(const QString &title, QWidget *parent = nullptr);
};

/// The scrollable frame of a settings detail page: a 10-pixel gap, then the page 48 pixels in.
class SettingPage : public QWidget {
    Q_OBJECT
public:
    explicit SettingPage(QWidget *child, QWidget *parent = nullptr);
};

} // namespace ui
