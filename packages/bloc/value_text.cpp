#include "bloc/value_text.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace bloc {

QString unqualifiedTypeName(const std::type_info &type)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    QString name = status == 0 && demangled ? QString::fromLatin1(demangled.get()) : QString::fromLatin1(type.name());
    const qsizetype templateStart = name.indexOf(QLatin1Char('<'));
    if (templateStart >= 0) {
        name.truncate(templateStart);
    }
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    return scope >= 0 ? name.mid(scope + 2) : name;
}

} // namespace bloc
