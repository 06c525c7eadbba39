#include "app_theme/theme_data_helper.h"

#include <QObject>
#include <QWidget>

#include <vector>

namespace app_theme {
namespace {

// Lives as a direct child object of the widget whose subtree it themes.
class ThemeScope final : public QObject {
public:
    ThemeScope(QWidget *owner, ThemeDataHelper::Transform transform)
        : QObject(owner), m_transform(std::move(transform))
    {
        setObjectName(QStringLiteral("app_theme_scope"));
    }
    ThemeData apply(ThemeData theme) const { return m_transform(std::move(theme)); }

private:
    ThemeDataHelper::Transform m_transform;
};

ThemeScope *scopeOn(const QWidget *widget)
{
    return widget->findChild<ThemeScope *>(QStringLiteral("app_theme_scope"), Qt::FindDirectChildrenOnly);
}

} // namespace

ThemeDataError::ThemeDataError(const QString &typeName)
    : std::runtime_error(QStringLiteral("ThemeDataError: theme has no %1").arg(typeName).toStdString())
{
}

void ThemeDataHelper::installScope(QWidget *widget, Transform transform)
{
    delete scopeOn(widget);
    new ThemeScope(widget, std::move(transform));
}

void ThemeDataHelper::installAppTheme(QWidget *root)
{
    installScope(root, [](ThemeData) { return appThemeData(); });
}

ThemeData ThemeDataHelper::themeOf(const QWidget *widget)
{
    std::vector<const ThemeScope *> scopes;
    for (const QWidget *w = widget; w != nullptr; w = w->parentWidget()) {
        if (const ThemeScope *scope = scopeOn(w)) {
            scopes.push_back(scope);
        }
    }
    ThemeData theme = themeData();
    for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
        theme = (*it)->apply(std::move(theme));
    }
    return theme;
}

template <>
InputTheme ThemeDataHelper::getTheme<InputTheme>(const QWidget *widget)
{
    const auto theme = themeOf(widget);
    if (!theme.extensions.input) {
        throw ThemeDataError(QStringLiteral("InputTheme"));
    }
    return *theme.extensions.input;
}

template <>
LightDialogTheme ThemeDataHelper::getTheme<LightDialogTheme>(const QWidget *widget)
{
    const auto theme = themeOf(widget);
    if (!theme.extensions.lightDialog) {
        throw ThemeDataError(QStringLiteral("LightDialogTheme"));
    }
    return *theme.extensions.lightDialog;
}

template <>
MessageTheme ThemeDataHelper::getTheme<MessageTheme>(const QWidget *widget)
{
    const auto theme = themeOf(widget);
    if (!theme.extensions.message) {
        throw ThemeDataError(QStringLiteral("MessageTheme"));
    }
    return *theme.extensions.message;
}

bool ThemeDataHelper::lightDialog(const QWidget *widget)
{
    return themeOf(widget).extensions.lightDialog.has_value();
}

} // namespace app_theme
