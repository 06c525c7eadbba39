#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace zeph {

/// The main window's current route, as the navigation service will publish it. The navigation
/// service is not part of the client yet; it implements this interface when it lands.
class RouteSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    [[nodiscard]] virtual QString routePath() const = 0;

    /// The source views use unless given one; none until the application installs one.
    [[nodiscard]] static RouteSource *current();
    static void setCurrent(RouteSource *source);

Q_SIGNALS:
    void routePathChanged(const QString &path);
};

/// Marks the page below it with its route ("/chat", "/area/detail", ...). Descendants find the
/// nearest one through `maybeOf` / `of`.
class ImageLabelProvider final : public QWidget {
    Q_OBJECT
public:
    ImageLabelProvider(QString label, QWidget *child, QWidget *parent = nullptr);

    [[nodiscard]] const QString &label() const { return m_label; }
    /// Replacing the text tells the pages below to decide again.
    void setLabel(const QString &label);

    [[nodiscard]] static ImageLabelProvider *maybeOf(const QWidget *view);
    /// As `maybeOf`, but a missing provider is a programming error (asserts, then gives null).
    [[nodiscard]] static ImageLabelProvider *of(const QWidget *view);

Q_SIGNALS:
    void labelChanged(const QString &label);

private:
    QString m_label;
};

/// Empties a page that the main window keeps alive while another route is on screen, so its
/// content (subscriptions and pictures included) is dropped until its route comes back.
class NavDataStreamBuilder final : public QWidget {
    Q_OBJECT
public:
    using Build = std::function<QWidget *()>;

    NavDataStreamBuilder(Build child, QWidget *parent = nullptr, RouteSource *routes = nullptr);

    /// True when the path is empty or starts with the prefix (plain, case-sensitive).
    [[nodiscard]] static bool checkVisible(const QString &prefix, const QString &path);
    [[nodiscard]] bool isContentShown() const { return !m_content.isNull(); }
    [[nodiscard]] QWidget *content() const { return m_content; }
    /// Re-reads the label above (call after re-parenting; done automatically when shown).
    void dependenciesChanged();

protected:
    bool event(QEvent *event) override;

private:
    void apply();
    Build m_build;
    QPointer<RouteSource> m_routes;
    QPointer<ImageLabelProvider> m_provider;
    QString m_prefix;
    bool m_visible = false;
    QPointer<QWidget> m_content;
};

} // namespace zeph
