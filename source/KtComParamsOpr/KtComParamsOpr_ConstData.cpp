// The option lists of the floor settings, read from "constdata.ini".
#include "ConnectManager.h"
#include "KtComParamsOpr.h"
#include "KtMfcFun.h"
#include "SQLConst.h"

namespace Ini = ComParamsIniConst;

CString CKtComParamsOpr::GetConstFilePath() {
  const CString folder = CConnectManager::Instance()->GetFileDir(CKtDataBase::DB_SysData);
  // An empty path is the signal for "no folder known"; without this check the joined text would
  // begin with a backslash and name a file at the root of the current drive.
  if (folder.IsEmpty()) return CString();
  return folder + L"\\" + Ini::ConstDataFile;
}

int CKtComParamsOpr::GetListData(const CString& section, const CString& key, CString& value) {
  value.Empty();
  const CString path = GetConstFilePath();
  if (path.IsEmpty()) return 0;
  KtMfc::Fun::ReadIniFileInfo(section, key, value, path);
  // The word "error" counts as a missing key just as empty text does, so callers get 0 with an
  // empty value and never see the word itself.
  if (value.IsEmpty() || value == L"error") {
    value.Empty();
    return 0;
  }
  return 1;
}

// The 1 or 0 of GetListData is dropped here, so a missing folder, a missing key and an empty list
// all come back as an empty string.
CString CKtComParamsOpr::ConstList(const wchar_t* key) {
  CString value;
  GetListData(Ini::ConstDataSection, key, value);
  return value;
}

CString CKtComParamsOpr::Getlcxz() { return ConstList(Ini::lcxzListData); }
CString CKtComParamsOpr::GetTQD() { return ConstList(Ini::TQDListData); }
CString CKtComParamsOpr::GetZDJ() { return ConstList(Ini::ZDJListData); }
CString CKtComParamsOpr::GetSJDJ() { return ConstList(Ini::SJDJListData); }
CString CKtComParamsOpr::GetKZDJ() { return ConstList(Ini::KZDJListData); }
CString CKtComParamsOpr::GetGJLX() { return ConstList(Ini::GJLXListData); }
CString CKtComParamsOpr::Getbfl() { return ConstList(Ini::bflListData); }
CString CKtComParamsOpr::GetJDFF() { return ConstList(Ini::JDFFListData); }
CString CKtComParamsOpr::Getbhc() { return ConstList(Ini::bhcListData); }
CString CKtComParamsOpr::GetCG() { return ConstList(Ini::CGListData); }
CString CKtComParamsOpr::GetDjxs() { return ConstList(Ini::djxsListData); }

int CKtComParamsOpr::GetComParmSetTable_CheckReg(int comType, const CString& parmName, CString& checkReg) {
  // The answer is 1 even when checkReg comes back empty, so callers must look at the text and not
  // at the result.
  checkReg = GetCheckReg(comType, parmName, 0);
  return 1;
}
