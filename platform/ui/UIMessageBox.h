// The interface library's message box, shown through the message sink.
#pragma once

#include "CString.h"
#include "KtExport.h"
#include "MfcTypes.h"

namespace UIFunction {

// Returns the button the sink reports (the default sink answers 1, OK).
KT_EXPORT int KTMessageBox(const CString& text, const CString& caption, UINT flags);

}  // namespace UIFunction
