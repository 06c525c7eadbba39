#pragma once

#include <QPointer>
#include <QWidget>

namespace ui {
class SingleLineSearchBar;
}

namespace zeph {

class AreaMemberSearchBloc;

/// The member search field ("搜索名称"): takes the focus when shown; each change is a new
/// keyword (trimmed); losing the focus while empty closes it.
class AreaOnlineSearchBar final : public QWidget {
    Q_OBJECT

public:
    AreaOnlineSearchBar(AreaMemberSearchBloc &search, const QString &text, QWidget *parent = nullptr);
    [[nodiscard]] ui::SingleLineSearchBar *field() const { return m_field; }

private:
    QPointer<AreaMemberSearchBloc> m_search;
    ui::SingleLineSearchBar *m_field;
    QString m_lastText;
};

/// Holds the search field above the member list, made anew each time the field opens.
class OnlineMemberHeaderWrapper final : public QWidget {
    Q_OBJECT

public:
    explicit OnlineMemberHeaderWrapper(AreaMemberSearchBloc &search, QWidget *parent = nullptr);
    /// The field, or null while closed.
    [[nodiscard]] AreaOnlineSearchBar *bar() const { return m_bar; }

private:
    void follow();
    QPointer<AreaMemberSearchBloc> m_search;
    QPointer<AreaOnlineSearchBar> m_bar;
};

} // namespace zeph
