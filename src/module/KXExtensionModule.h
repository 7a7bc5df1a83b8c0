#pragma once
// The module object that the host obtains through the module's exported function and then calls:
// register with the host, register the print entries, release print data.

#include "CQnExtensionModule.h"
#include "PrintDataTrees.h"
#include "PrintMenu.h"

#include <memory>
#include <vector>

class CDataTree;

/// The module's second identifier, beside its id 0x300.
inline constexpr int kSecondModuleId = 0x2004;

class KXExtensionModule : public CQnExtensionModule, public PrintDataKeeper
{
public:
    KXExtensionModule();
    ~KXExtensionModule() override;

    void ReleasePrintData() override;
    void RegisterPrintEntries(HostRegistry& registry) override;
    void RegisterWithHost(HostRegistry& registry) override;
    /// Fills an empty list of the project's shading configurations with the two defaults.
    void InitProjectDefaults(CQnDocument& document) override;

    /// Keeps a data tree that a report handed to its print engine until the host has printed.
    void AddPrintDataTree(std::unique_ptr<CDataTree> tree) override;
    /// Deletes the kept data trees, the last first.
    void FreePrintDataTrees() override;
    std::size_t GetPrintDataTreeCount() const override { return m_printData.size(); }

    PrintMenu& GetPrintMenu() { return m_printMenu; }

private:
    PrintMenu m_printMenu;
    std::vector<std::unique_ptr<CDataTree>> m_printData;
};

/// The one module object.
KXExtensionModule& TheModule();
