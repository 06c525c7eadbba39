#pragma once

#include "uikit/settings/text_title.h"

#include <QWidget>

namespace ui {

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

} // namespace ui
