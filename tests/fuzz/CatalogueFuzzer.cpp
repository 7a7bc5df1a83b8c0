// A catalogue as the program ships it and as a user may edit it: the input is the program's file, a
// form feed, then the user's file. Every set read must be listable item by item.

#include "FuzzSupport.h"

#include "catalogues/CatalogueItems.h"
#include "catalogues/ExtData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::InstallDialogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto [program, user] = fuzz::SplitAt(fuzz::AsText(data, size), '\f');
    DATA_CONTAINER catalogue;
    if (!catalogue.LoadFromFiles(fuzz::WriteFile("program.cld", program), fuzz::WriteFile("user.cld", user)))
        return 0;
    for (const DATA_SET* set : catalogue.GetAllSets())
        for (std::size_t index = 0; index < set->GetSize(); ++index)
            if (const auto* item = dynamic_cast<const DATA_ITEM*>(set->GetAt(index)))
                fuzz::Require(set->FindValue(item->GetKey()) != nullptr &&
                                  !GetItemLine(item->GetKey(), item->value).empty(),
                              "an item of a set that cannot be listed");
    return 0;
}
