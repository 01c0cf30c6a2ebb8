/*
 * Passes a message's text and level on to the diagnostic sink.
 */
#include "KTERROR.h"

#include "Sinks.h"

namespace KTERROR {

void PrintInfo(const CString& message, int level) { sinks::Diagnostic(message.str(), level); }

}  // namespace KTERROR
