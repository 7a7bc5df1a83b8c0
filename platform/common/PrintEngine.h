#pragma once
// A print job as a module hands it to the host: the layout file and the data trees that fill it.
// The print engine of the window layer prints the layout once for each tree handed over, in order.

#include <filesystem>
#include <memory>
#include <vector>

class CDataTree;
class CTranslationModule;

class CPrintEngine
{
public:
    static std::unique_ptr<CPrintEngine> newInstance(const CTranslationModule& translation);

    /// Starts a new job with that layout: the trees of the last job are forgotten, since their
    /// owner may have freed them.
    void SetMaskFilePath(std::filesystem::path layoutFile)
    {
        m_layoutFile = std::move(layoutFile);
        m_data.clear();
    }
    /// Hands over one more tree; the caller keeps it alive until the job is printed. Null, and a
    /// tree already handed over, are ignored.
    void SetDataPtr(const CDataTree* data);
    /// Forgets the layout and the trees, before the next job is built.
    void Clear();

    const std::filesystem::path& GetMaskFilePath() const { return m_layoutFile; }
    const std::vector<const CDataTree*>& GetDataTrees() const { return m_data; }
    const CTranslationModule& GetTranslation() const { return *m_translation; }

private:
    explicit CPrintEngine(const CTranslationModule& translation) : m_translation(&translation) {}

    const CTranslationModule* m_translation;
    std::filesystem::path m_layoutFile;
    std::vector<const CDataTree*> m_data;
};
