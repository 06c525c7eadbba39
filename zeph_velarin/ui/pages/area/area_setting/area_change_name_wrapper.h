#pragma once

#include <QPointer>
#include <QWidget>

namespace zeph {

class AreaBloc;
class AreaDetailBasicBloc;
class ChangeAreaName;
class MyAreasBloc;

/// The area rename dialog's body: makes the rename holder for the area's id and current name,
/// asks how many renames are left, and once the service took the name gives it (trimmed) to
/// the area, refreshes the area list and closes the dialog.
class AreaChangeNameWrapper final : public QWidget {
    Q_OBJECT
public:
    /// `myAreas`: may be null.
    AreaChangeNameWrapper(AreaBloc &area, QPointer<MyAreasBloc> myAreas, QWidget *parent = nullptr);
    [[nodiscard]] AreaDetailBasicBloc &bloc() const { return *m_bloc; }
    [[nodiscard]] ChangeAreaName *content() const { return m_content; }

private:
    QPointer<AreaBloc> m_area;
    QPointer<MyAreasBloc> m_myAreas;
    AreaDetailBasicBloc *m_bloc;
    ChangeAreaName *m_content;
    bool m_done = false;
};

} // namespace zeph
