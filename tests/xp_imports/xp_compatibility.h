#pragma once
// What in an exe's header and imports keeps Windows XP SP3 from loading it.
#include <string>
#include <vector>

#include "tests/xp_imports/after_xp_table.h"
#include "tests/xp_imports/pe_imports.h"

namespace napwell {

// One line per problem: a header version above XP's 5.1, a DLL that XP does not ship, a function
// that the table says came after XP, a function imported by name that XP's comctl32 5.82 exports
// by ordinal alone. None means no known obstacle, not a proof that XP loads it.
std::vector<std::string> XpLoadProblems(const PeImports& imports, const AfterXpTable& after_xp);

}  // namespace napwell
