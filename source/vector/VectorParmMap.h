// The parameter map a diagram is resolved in: parameter name to value text,
// ordered, names compared exactly. The caller owns it.
#pragma once

#include <map>

#include "CString.h"

using VectorParmMap = std::map<CString, CString>;
