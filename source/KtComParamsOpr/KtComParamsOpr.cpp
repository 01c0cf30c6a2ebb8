/*
 * Looks up the texts kept for a component parameter in an ini file, with a fallback that depends
 * on the project's rebar mode. Each public getter hands its three key names to LookUp, which
 * builds the section and makes one or two reads through GetComParmConstValue. The overloads with a
 * numeric sub-type turn it into text and join the others. No value is kept between calls.
 */
#include "KtComParamsOpr.h"

#include "ConnectManager.h"
#include "KtMfcFun.h"
#include "SQLConst.h"
#include "VQComponentManager.h"
#include "ktcommon.h"

namespace Ini = ComParamsIniConst;

CString CKtComParamsOpr::GetConfigPath() {
  const CString folder = CConnectManager::Instance()->GetFileDir(CKtDataBase::DB_SysData);
  // Without this test the result would be a backslash and the file name, which Windows resolves
  // from the root of the current drive.
  if (folder.IsEmpty()) return CString();
  return folder + L"\\" + Ini::ComParamsSetFile;
}

int CKtComParamsOpr::GetComParmConstValue(const CString& section, const CString& key, CString& value) {
  value.Empty();
  const CString path = GetConfigPath();
  if (path.IsEmpty()) return 0;
  KtMfc::Fun::ReadIniFileInfo(section, key, value, path);
  // The text "error" counts as no value, so LookUp goes on to its next key instead of returning
  // that word.
  if (value.IsEmpty() || value == L"error") {
    value.Empty();
    return 0;
  }
  return 1;
}

CString CKtComParamsOpr::LookUp(int comType, const CString& parmName, const CString& subComType, const wchar_t* key,
                                const wchar_t* key03, const wchar_t* key11) {
  CString section;
  section.Format(Ini::SectionFormat, comType, subComType.GetString(), parmName.GetString());
  CString value;
  // A base key with a value wins in both modes; the 03 or 11 key is read only without it.
  if (GetComParmConstValue(section, key, value)) return value;
  // The result can be ignored because a failed read leaves the value empty.
  GetComParmConstValue(section, CVQComponentManager::Instance()->Is11G() ? key11 : key03, value);
  return value;
}

CString CKtComParamsOpr::GetCheckReg(int comType, const CString& parmName, const CString& subComType) {
  return LookUp(comType, parmName, subComType, Ini::CheckReg, Ini::CheckReg03, Ini::CheckReg11);
}
CString CKtComParamsOpr::GetCheckReg(int comType, const CString& parmName, int subComType) {
  return GetCheckReg(comType, parmName, CString(ktcommon::CStr(subComType).c_str()));
}

CString CKtComParamsOpr::GetListData(int comType, const CString& parmName, const CString& subComType) {
  return LookUp(comType, parmName, subComType, Ini::ListData, Ini::ListData03, Ini::ListData11);
}
CString CKtComParamsOpr::GetListData(int comType, const CString& parmName, int subComType) {
  return GetListData(comType, parmName, CString(ktcommon::CStr(subComType).c_str()));
}

CString CKtComParamsOpr::GetValidateExpr(int comType, const CString& parmName, const CString& subComType) {
  return LookUp(comType, parmName, subComType, Ini::ValidateExpr, Ini::ValidateExpr03, Ini::ValidateExpr11);
}
CString CKtComParamsOpr::GetValidateExpr(int comType, const CString& parmName, int subComType) {
  return GetValidateExpr(comType, parmName, CString(ktcommon::CStr(subComType).c_str()));
}

CString CKtComParamsOpr::GetHitInfo(int comType, const CString& parmName, const CString& subComType) {
  return LookUp(comType, parmName, subComType, Ini::HitInfo, Ini::HitInfo03, Ini::HitInfo11);
}
CString CKtComParamsOpr::GetHitInfo(int comType, const CString& parmName, int subComType) {
  return GetHitInfo(comType, parmName, CString(ktcommon::CStr(subComType).c_str()));
}
