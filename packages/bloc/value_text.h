#pragma once

#include <QDebug>
#include <QString>

#include <concepts>
#include <typeinfo>
#include <variant>

namespace bloc {

/// "ns::AreaBloc" -> "AreaBloc", "bloc::Cubit<int>" -> "Cubit".
[[nodiscard]] QString unqualifiedTypeName(const std::type_info &type);

namespace detail {
template <class T>
concept HasToString = requires(const T &value) {
    { value.toString() } -> std::convertible_to<QString>;
};
template <class T>
concept Debuggable = requires(QDebug debug, const T &value) { debug << value; };
template <class T>
struct IsVariant : std::false_type {};
template <class... Ts>
struct IsVariant<std::variant<Ts...>> : std::true_type {};
} // namespace detail

/// The text form of a state or event for logs: its `toString()` when it has one, its
/// QDebug form when it has one, its class name otherwise; a variant describes its alternative.
template <class T>
[[nodiscard]] QString describe(const T &value)
{
    if constexpr (detail::IsVariant<T>::value) {
        return std::visit([](const auto &alternative) { return describe(alternative); }, value);
    } else if constexpr (detail::HasToString<T>) {
        return value.toString();
    } else if constexpr (detail::Debuggable<T>) {
        QString text;
        QDebug(&text).noquote().nospace() << value;
        return text;
    } else {
        return unqualifiedTypeName(typeid(T));
    }
}

} // namespace bloc
