/*
 * Collects the data trees of one print job by address: a repeated pointer is dropped, while equal
 * trees at different addresses both count.
 */
#include "PrintEngine.h"

#include <algorithm>

std::unique_ptr<CPrintEngine> CPrintEngine::newInstance(const CTranslationModule& translation)
{
    return std::unique_ptr<CPrintEngine>(new CPrintEngine(translation));
}

void CPrintEngine::SetDataPtr(const CDataTree* data)
{
    if (data && std::find(m_data.begin(), m_data.end(), data) == m_data.end())
        m_data.push_back(data);
}

void CPrintEngine::Clear()
{
    m_layoutFile.clear();
    m_data.clear();
}
