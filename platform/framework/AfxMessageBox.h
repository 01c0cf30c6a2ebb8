// The framework's message box, shown through the message sink with an empty
// caption. Answers the button the sink reports.
#pragma once

#include "KtExport.h"
#include "MfcTypes.h"

KT_EXPORT int AfxMessageBox(const wchar_t* text, UINT flags = 0, UINT helpId = 0);
