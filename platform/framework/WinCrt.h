// The C runtime's wide number readers: leading blanks skipped, an optional
// sign, the leading number only ("3~5" gives 3), 0 where there is none;
// always in the C locale.
#pragma once

#include "KtExport.h"

KT_EXPORT int _wtoi(const wchar_t* text);
KT_EXPORT double _wtof(const wchar_t* text);
KT_EXPORT long long _wtoi64(const wchar_t* text);
