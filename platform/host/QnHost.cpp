#include "QnHost.h"

#include "CQnExtensionModule.h"

#include <algorithm>

QnHost& QnHost::Instance()
{
    static QnHost host;
    return host;
}

std::unique_ptr<CQnDocument> QnHost::SetDocument(std::unique_ptr<CQnDocument> document)
{
    std::swap(m_document, document);
    return document;
}

void QnHost::AddModule(CQnExtensionModule& module)
{
    if (std::find(m_modules.begin(), m_modules.end(), &module) == m_modules.end())
        m_modules.push_back(&module);
}

// A project is the open one before the modules set it up, so that whatever they reach through the
// host is this project and not the one it replaces.
CQnDocument& QnHost::NewProject()
{
    SetDocument(std::make_unique<CQnDocument>(m_registry));
    for (CQnExtensionModule* module : m_modules)
        module->InitProjectDefaults(*m_document);
    return *m_document;
}

std::optional<ProjectFileError> QnHost::OpenProject(const std::filesystem::path& file)
{
    auto loaded = LoadProject(file, m_registry);
    if (auto* error = std::get_if<ProjectFileError>(&loaded))
        return *error;
    SetDocument(std::move(std::get<std::unique_ptr<CQnDocument>>(loaded)));
    for (CQnExtensionModule* module : m_modules)
        module->InitProjectDefaults(*m_document);
    m_document->Calculate(); // results are not stored
    return std::nullopt;
}

void QnHost::Shutdown()
{
    m_document.reset();
    for (CQnExtensionModule* module : m_modules)
        module->ReleasePrintData();
    m_modules.clear();
    m_registry.Clear();
}

bool QN_GLOBAL_DATA::CheckBetaCode()
{
    return QnHost::Instance().Settings().diagnostic;
}
