// Diagnostic lines of the library, sent to the diagnostic sink with a level
// (10000 connection faults, 10 floor rebar-information faults, 1 memory
// statistics, 0 progress).
#pragma once

#include "CString.h"
#include "KtExport.h"

namespace KTERROR {

KT_EXPORT void PrintInfo(const CString& message, int level);

}  // namespace KTERROR
