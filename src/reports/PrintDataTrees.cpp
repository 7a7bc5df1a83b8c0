/*
 * Holds one raw pointer to the installed keeper; lookups fall back to a static list that owns its
 * trees while that pointer is null.
 */
#include "PrintDataTrees.h"

#include "CDataTree.h"

#include <vector>

namespace {

class OwnList final : public PrintDataKeeper
{
public:
    void AddPrintDataTree(std::unique_ptr<CDataTree> tree) override { m_trees.push_back(std::move(tree)); }
    void FreePrintDataTrees() override { m_trees.clear(); }
    std::size_t GetPrintDataTreeCount() const override { return m_trees.size(); }

private:
    std::vector<std::unique_ptr<CDataTree>> m_trees;
};

PrintDataKeeper*& Installed()
{
    static PrintDataKeeper* keeper = nullptr;
    return keeper;
}

} // namespace

void SetPrintDataKeeper(PrintDataKeeper* keeper)
{
    Installed() = keeper;
}

// Compares first, so a keeper that leaves late does not drop a newer one that has taken its place.
void ForgetPrintDataKeeper(const PrintDataKeeper* keeper)
{
    if (Installed() == keeper)
        Installed() = nullptr;
}

PrintDataKeeper& GetPrintDataKeeper()
{
    static OwnList own;
    return Installed() ? *Installed() : own;
}
