#include "etc/helpers/selection_service.h"

#include "etc/markdown/markdown_service.h"

namespace zeph {

SelectionService &SelectionService::instance()
{
    static SelectionService service;
    return service;
}

QString SelectionService::plainText() const { return m_content ? TextBuilder().build(*m_content) : QString(); }

} // namespace zeph
