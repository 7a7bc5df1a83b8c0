#pragma once
// A print job as a module hands it to the host: the layout file and the data tree that fills it.
// The print engine of the window layer renders it for preview, printer and PDF.

#include <filesystem>
#include <memory>

class CDataTree;
class CTranslationModule;

class CPrintEngine
{
public:
    static std::unique_ptr<CPrintEngine> newInstance(const CTranslationModule& translation);

    void SetMaskFilePath(std::filesystem::path layoutFile) { m_layoutFile = std::move(layoutFile); }
    void SetDataPtr(const CDataTree* data) { m_data = data; }
    const std::filesystem::path& GetMaskFilePath() const { return m_layoutFile; }
    const CDataTree* GetData() const { return m_data; }
    const CTranslationModule& GetTranslation() const { return *m_translation; }

private:
    explicit CPrintEngine(const CTranslationModule& translation) : m_translation(&translation) {}

    const CTranslationModule* m_translation;
    std::filesystem::path m_layoutFile;
    const CDataTree* m_data = nullptr;
};
