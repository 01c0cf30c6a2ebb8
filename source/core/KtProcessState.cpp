#include "KtProcessState.h"

#include "CObject.h"
#include "CTiming.h"
#include "ConnectManager.h"
#include "KtMfcFun.h"
#include "Sinks.h"
#include "TextCodec.h"

void CKtProcessState::ResetForTests() {
  // Connections first: closing one may still report through the sinks.
  CConnectManager::Release();
  sinks::RestoreDefaults();
  textcodec::SetSystemCodePage(nullptr);
  runtime_class_detail::ResetRunTimeRegistrations();
  CTiming::Clear();
  KtMfc::Fun::SetSysDataPath(CString());
}
