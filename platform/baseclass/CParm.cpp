/*
 * Formats an integer, say -5 as "-5", and delegates to the text overload.
 */
#include "CParm.h"

#include <string>

void CParm::SetParm(const CString& name, int value, const CString& des, int type) {
  SetParm(name, CString(std::to_wstring(value)), des, type);
}
