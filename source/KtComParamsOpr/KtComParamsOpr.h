// Static operations on component parameters that belong to no one table: the
// lookups in the two configuration files beside the system database
// ("ComParamsSet.ini" per parameter, "constdata.ini" for the option lists of
// the floor settings), the defaults a parameter set takes from its floor's
// settings, the floor's anchorage and lap values under the 03G and 11G rules,
// and the editing of the parameter cache's shared default set.
//
// Both files are found anew and read on every lookup, so an edit of them
// takes effect at once; while no system database is connected there is no
// path and every lookup gives empty text.
#pragma once

#include "CString.h"
#include "KTSQLTableCtrl.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

class KT_EXPORT CKtComParamsOpr {
 public:
  // ---- "ComParamsSet.ini"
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
  // The rule of sub-type 0; always 1.
  static int GetComParmSetTable_CheckReg(int comType, const CString& parmName, CString& checkReg);

  // ---- "constdata.ini": the option lists of the floor settings
  static CString Getlcxz();
  static CString GetTQD();
  static CString GetZDJ();
  static CString GetSJDJ();
  static CString GetKZDJ();
  static CString GetGJLX();
  static CString Getbfl();
  static CString GetJDFF();
  static CString Getbhc();
  static CString GetCG();
  static CString GetDjxs();

  // ---- defaults from the floor's settings
  // Fills the global rows (parmtype 1) of the set from the floor's settings
  // of the member category (a ConvertComType or ConvertComType_Gj code): the
  // lap-splice forms for "DJXS", a settings column or an anchorage or lap
  // value for the others (a name without a value keeps its row). 1 when the
  // floor has settings for the category, else 0 with the set unchanged. The
  // flag is not read.
  static int SetDefaultComParmValue(int category, int floorId, NDataModelDataSet* parms, int flag);

  // ---- one value of the floor's settings
  // The value of a parameter name from the open floorgjxxinfo row of the
  // floor and category: one of its columns ("bfl", "KZDJ", "bhc", "GJLX",
  // "ZDCMG", "ZDCDJ"), "TQD" as the rebar grade code of the row's grade, or
  // an anchorage or lap length of the project's rebar mode. 1 for the column
  // names and "TQD" (also when the column cannot be read), else the result of
  // the anchorage lookup.
  static int GetFloorGJXX_ParmValue(const int& floorId, const int& category, const CString& parmName, CString& value,
                                    CKTSQLTableCtrl* row);
  // The anchorage ("MG...") or lap ("DJ...") length of a name under the 03G or
  // the 11G rules: 1 for a name the rules know (the value unchanged when the
  // floor has no such row), else 0 with the value unchanged.
  static int Get03GFloorMGDJValue(int floorId, int category, const CString& parmName, CString& value);
  static int Get11GFloorMGDJValue(int floorId, int category, const CString& parmName, CString& value);
  // The two length adjustments of a rebar calculation rule code under the
  // project's rebar mode; both unchanged for an unknown code. Always 1.
  static int GetGJTZZ_Const(const CString& ruleCode, CString& first, CString& second);
  // The same for the rule of the global parameter "GJJSGZ". Always 1.
  static int GetGJTZZ_ComParmSet(CString& first, CString& second);

  // ---- the shared default set of the parameter cache (nothing is written
  // to the database; CVQComponentManager::SaveDefComParmsDataSet stores it)
  // Sets the value of the first shared row of the name; 1, also when there is
  // none; 0 when the cache has no shared set.
  static int SetComParms_TotalTable_ParmValue(const CString& parmName, const CString& value);
  // Value and option list of the first shared row of the name; 1, also when
  // there is none (outputs unchanged); 0 when the cache has no shared set.
  static int GetComParms_TotalTable_ParmValueList(const CString& parmName, CString& value, CString& listData);
  // Writes the combination type of each stirrup combination ("kjzh" of types
  // 201 and 202) into its invalid message; 1, 0 without a shared set.
  static int SetComParmGujinZhuhe();
  // Saves the project and drops every component record, then takes the
  // edited defaults of one component type and parameter type (those of the
  // set's first row) into the shared rows, matched by name and sub-type. The
  // edited set is sorted in place.
  static void SaveComParmTable_DataSet(NDataModelDataSet* edited);
  // A new set (the caller's) with the type's calculation settings (parmtype
  // 4); types 313 and 314 read as 302 and 304. Null when the type is not
  // cached.
  static NDataModelDataSet* GetComParmsTable_Jssz(int comType);
  // The project's stored global value of the name for the project's rebar
  // mode; that lookup's result.
  static int GetComParms_Total03GTable_ParmValue(const CString& parmName, CString& value);

  // ---- the component editors' parameter sets
  // The set, sorted in place by parmid, as the XML text of a stored
  // parameter set (sub-type, name, value, message). The first argument is
  // not read.
  static CString SaveComParm2Str_Full(int unused, NDataModelDataSet* parms);
  // A new view (the caller's) of the component's parameters for display:
  // the rows that do not apply hidden, the elevations shown by the floor's
  // elevation mode. Null when the manager has no set for the component.
  static NDataModelDataSet* GetComponentFullGJSX(int comId);
  // Takes the values and messages of an edited set back into the
  // component's parameters (rows matched by name, parameter type and
  // sub-type) after its elevations are taken back from their display form.
  // Components below 101 are not touched; "保存ComParms失败" is shown when
  // the manager refuses the set.
  static void SetComAttributes_UI(int comId, NDataModelDataSet* edited);
  // Rewrites the stored values of every component above 101 with only its
  // quantity-side (parameter types 2 and 5) and rebar (3) parameters, so the
  // global, diagram and calculation-setting parameters take their defaults
  // when the component is next loaded; then drops every component record,
  // whose unsaved edits of other parameters are lost as with any
  // CVQComponentManager::FreeComponentMem. The blobs are written in one
  // transaction: 1, or 0 with nothing written and the records kept when a
  // write fails or the components cannot be listed.
  static int RemoveJSSZParmValue_Component();

 private:
  // One read of "ComParamsSet.ini": 1 with the value; 0 with the value
  // emptied when it is missing, empty or "error".
  static int GetComParmConstValue(const CString& section, const CString& key, CString& value);
  // The same on "constdata.ini".
  static int GetListData(const CString& section, const CString& key, CString& value);
  // The files in the folder of the system database; empty text while no
  // system database is connected, so that nothing is read.
  static CString GetConfigPath();
  static CString GetConstFilePath();
  // The base key, then the key of the rebar mode.
  static CString LookUp(int comType, const CString& parmName, const CString& subComType, const wchar_t* key,
                        const wchar_t* key03, const wchar_t* key11);
  // One option list of "constdata.ini".
  static CString ConstList(const wchar_t* key);
};
