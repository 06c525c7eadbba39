#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace zeph {

class AppFocusCubit;
class InternetCubit;
class NavBloc;

/// The application-wide state holders of the signed-in main window: created when the main
/// window route is built (navigation on the area to open first, or on discovery), found by
/// every widget below through `of`, closed when the route goes away. It also shows the
/// network-lost mask while the network is lost and the main form (not the floating voice
/// window) is on screen.
class MainBlocsProvider final : public QWidget {
    Q_OBJECT

public:
    /// Builds the content below the holders, once they exist, so it can find them at once.
    using ChildBuilder = std::function<QWidget *(MainBlocsProvider &provider)>;

    /// `initArea`: the id of the area to open at start, "" for none.
    MainBlocsProvider(QString initArea, ChildBuilder child, QWidget *parent = nullptr);
    /// As above, with a child made beforehand (it finds the holders once inserted).
    MainBlocsProvider(QString initArea, QWidget *child = nullptr, QWidget *parent = nullptr);
    ~MainBlocsProvider() override;

    [[nodiscard]] const QString &initArea() const { return m_initArea; }
    [[nodiscard]] NavBloc &navBloc() const { return *m_nav; }
    [[nodiscard]] InternetCubit &internetCubit() const { return *m_internet; }
    [[nodiscard]] AppFocusCubit &appFocusCubit() const { return *m_appFocus; }
    [[nodiscard]] QWidget *child() const { return m_child; }

    /// The provider above `view`; for views outside it (the window's overlay: dialogs, popups)
    /// the one provider alive. Null when there is none.
    [[nodiscard]] static MainBlocsProvider *maybeOf(const QWidget *view);
    /// As `maybeOf`, but a missing provider is a programming error (asserts, then gives null).
    [[nodiscard]] static MainBlocsProvider *of(const QWidget *view);

private:
    void createHolders();
    void setChild(QWidget *child);
    void listenToInternet();

    QString m_initArea;
    NavBloc *m_nav = nullptr;
    InternetCubit *m_internet = nullptr;
    AppFocusCubit *m_appFocus = nullptr;
    QPointer<QWidget> m_child;
};

} // namespace zeph
