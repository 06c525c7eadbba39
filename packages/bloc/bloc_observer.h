#pragma once

#include "bloc/value_text.h"

#include <QString>

#include <exception>
#include <memory>
#include <typeinfo>

namespace bloc {

class BlocBase;

/// A borrowed, type-erased view of a state or an event, valid only during the notification.
class ValueRef {
public:
    template <class T>
    explicit ValueRef(const T &value)
        : m_value(&value)
        , m_type(&typeid(T))
        , m_describe([](const void *erased) { return describe(*static_cast<const T *>(erased)); })
    {
    }

    /// The value when it is exactly of type T, else null.
    template <class T>
    [[nodiscard]] const T *as() const
    {
        return *m_type == typeid(T) ? static_cast<const T *>(m_value) : nullptr;
    }
    [[nodiscard]] QString text() const { return m_describe(m_value); }
    [[nodiscard]] const std::type_info &type() const { return *m_type; }

private:
    const void *m_value;
    const std::type_info *m_type;
    QString (*m_describe)(const void *);
};

struct Change {
    ValueRef current;
    ValueRef next;
};

struct Transition {
    ValueRef event;
    ValueRef current;
    ValueRef next;
};

/// The process-wide observer of every state holder. For one emit by an event handler the
/// order is `onTransition`, then `onChange`; `onCreate` comes before anything else of a holder.
class BlocObserver {
public:
    virtual ~BlocObserver();
    virtual void onCreate(const BlocBase &holder);
    virtual void onEvent(const BlocBase &holder, const ValueRef &event);
    virtual void onChange(const BlocBase &holder, const Change &change);
    virtual void onTransition(const BlocBase &holder, const Transition &transition);
    virtual void onError(const BlocBase &holder, const std::exception_ptr &error);
    virtual void onClose(const BlocBase &holder);
};

/// The installed observer; a silent one until `setObserver` is called.
[[nodiscard]] BlocObserver &observer();
/// Installs the observer of all holders (once at start; tests install their own and reset with null).
void setObserver(std::shared_ptr<BlocObserver> observer);

} // namespace bloc
