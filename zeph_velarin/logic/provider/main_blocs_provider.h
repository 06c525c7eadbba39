#pragma once

#include "data/data/session_context.h"
#include "logic/provider/main_holder_slots.h"

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class AppFocusCubit;
class InternetCubit;
class MainHolder;
class MyAreasBloc;
class NavBloc;
class OnBoardCubit;

/// The application-wide state holders of the signed-in main window, in their fixed order:
/// created when the main window route is built (navigation on the area to open first, or on
/// discovery), found by every widget below through `of`, closed when the route goes away. Rows
/// built elsewhere come from the `MainHolderSlots` it is given; an empty slot stays empty. Its listeners couple
/// holders: an entered area opens its page, the network-lost mask (not over the floating voice
/// window), the voice detail following the voice channel and the route, and a changed member
/// level refetching the area's member list.
class MainBlocsProvider final : public QWidget {
    Q_OBJECT

public:
    /// Builds the content below the holders, once they exist, so it can find them at once.
    using ChildBuilder = std::function<QWidget *(MainBlocsProvider &provider)>;

    /// `session`: what the holders and the content below read and write through; `holderSlots`:
    /// the factories of the rows built elsewhere (kept for the tree's life: lazy rows and the
    /// chat and SMS providers below read them later); `initArea`: the id of the area to open at
    /// start, "" for none.
    MainBlocsProvider(SessionContext session, MainHolderSlots holderSlots, QString initArea, ChildBuilder child,
                      QWidget *parent = nullptr);
    /// As above, with a child made beforehand (it finds the holders once inserted).
    MainBlocsProvider(SessionContext session, MainHolderSlots holderSlots, QString initArea, QWidget *child = nullptr,
                      QWidget *parent = nullptr);
    ~MainBlocsProvider() override;

    [[nodiscard]] const SessionContext &session() const { return m_session; }
    /// The factories the tree was given.
    [[nodiscard]] const MainHolderSlots &holderSlots() const { return m_holderSlots; }
    [[nodiscard]] const QString &initArea() const { return m_initArea; }
    [[nodiscard]] NavBloc &navBloc() const { return *m_nav; }
    [[nodiscard]] InternetCubit &internetCubit() const { return *m_internet; }
    [[nodiscard]] AppFocusCubit &appFocusCubit() const { return *m_appFocus; }
    [[nodiscard]] OnBoardCubit &onBoardCubit() const { return *m_onBoard; }
    /// Created (and initialised) on first read.
    [[nodiscard]] MyAreasBloc &myAreasBloc();
    /// The supplied holder of a row (created on first read for lazy rows); null while the row's
    /// slot is empty or for built-in rows.
    [[nodiscard]] MainHolder *holder(MainHolderRow row);
    template <class T>
    [[nodiscard]] T *holderAs(MainHolderRow row) { return qobject_cast<T *>(holder(row)); }
    /// Names of the holders created so far, in creation order.
    [[nodiscard]] const QStringList &createdHolders() const { return m_created; }
    [[nodiscard]] QWidget *child() const { return m_child; }

private:
    void createHolders();
    void setChild(QWidget *child);
    void listenToInternet();
    void listenToHolders();
    MainHolder *createSupplied(MainHolderRow row);

    SessionContext m_session;
    MainHolderSlots m_holderSlots;
    QString m_initArea;
    NavBloc *m_nav = nullptr;
    InternetCubit *m_internet = nullptr;
    AppFocusCubit *m_appFocus = nullptr;
    OnBoardCubit *m_onBoard = nullptr;
    MyAreasBloc *m_myAreas = nullptr;
    QHash<int, MainHolder *> m_supplied;
    QStringList m_created;
    QPointer<QWidget> m_child;
};

} // namespace zeph
