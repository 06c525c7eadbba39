#include "error_reporting/error_reporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

namespace error_reporting {

namespace {
QString demangled(const char *name)
{
    int status = 0;
    char *readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    const QString text = QString::fromLatin1(status == 0 && readable != nullptr ? readable : name);
    std::free(readable);
    return text;
}
} // namespace

ErrorReporter::~ErrorReporter() = default;

FailureInfo FailureInfo::of(const std::exception &error)
{
    return {demangled(typeid(error).name()), QString::fromUtf8(error.what())};
}

FailureInfo FailureInfo::of(const std::exception_ptr &error)
{
    if (!error) {
        return {QStringLiteral("unknown"), QStringLiteral("unknown")};
    }
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &caught) {
        return of(caught);
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        return {type != nullptr ? demangled(type->name()) : QStringLiteral("unknown"), QStringLiteral("unknown")};
    }
}

} // namespace error_reporting
