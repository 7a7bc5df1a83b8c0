#pragma once
// The keeper of the data trees that a report hands to its print engine one by one (a tree per room):
// they must live until the host has printed them. The module object keeps them and frees them when
// the host releases its print data; until it installs itself, a list of this library keeps them.

#include <cstddef>
#include <memory>

class CDataTree;

class PrintDataKeeper
{
public:
    virtual ~PrintDataKeeper() = default;
    virtual void AddPrintDataTree(std::unique_ptr<CDataTree> tree) = 0;
    virtual void FreePrintDataTrees() = 0;
    virtual std::size_t GetPrintDataTreeCount() const = 0;
};

/// The keeper in use from now on.
void SetPrintDataKeeper(PrintDataKeeper* keeper);
/// The library's own list again, when that keeper is the one in use.
void ForgetPrintDataKeeper(const PrintDataKeeper* keeper);
PrintDataKeeper& GetPrintDataKeeper();
