// Static operations on component parameters that belong to no one table:
// here, the per-parameter lookups in "ComParamsSet.ini" beside the system
// database. The file is found anew and read on every lookup, so an edit of it
// takes effect at once.
#pragma once

#include "CString.h"
#include "KtExport.h"

class KT_EXPORT CKtComParamsOpr {
 public:
  // The value of the parameter's key in its section "type|sub-type|name": the
  // base key, or when it is missing the key of the project's rebar mode
  // ("...11" for the 11G rules, "...03" otherwise); empty text when both are
  // missing.
  static CString GetCheckReg(int comType, const CString& parmName, int subComType);
  static CString GetCheckReg(int comType, const CString& parmName, const CString& subComType);
  static CString GetListData(int comType, const CString& parmName, int subComType);
  static CString GetListData(int comType, const CString& parmName, const CString& subComType);
  static CString GetValidateExpr(int comType, const CString& parmName, int subComType);
  static CString GetValidateExpr(int comType, const CString& parmName, const CString& subComType);
  static CString GetHitInfo(int comType, const CString& parmName, int subComType);
  static CString GetHitInfo(int comType, const CString& parmName, const CString& subComType);

 private:
  // One read of "ComParamsSet.ini": 1 with the value; 0 with the value
  // emptied when it is missing, empty or "error".
  static int GetComParmConstValue(const CString& section, const CString& key, CString& value);
  // The file in the folder of the system database; empty text while no
  // system database is connected, so that nothing is read.
  static CString GetConfigPath();
  // The base key, then the key of the rebar mode.
  static CString LookUp(int comType, const CString& parmName, const CString& subComType, const wchar_t* key,
                        const wchar_t* key03, const wchar_t* key11);
};
