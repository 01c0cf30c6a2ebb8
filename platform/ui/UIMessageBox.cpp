/*
 * Forwards a message box request to the sink and returns its answer.
 */
#include "UIMessageBox.h"

#include "Sinks.h"

namespace UIFunction {

int KTMessageBox(const CString& text, const CString& caption, UINT flags) {
  return sinks::Message(text.str(), caption.str(), flags);
}

}  // namespace UIFunction
