// Static operations over the parameter sets the component manager keeps for
// every component: one parameter read or written by name (with or without
// its parameter type), its display name and invalid message, the '$' macros
// a stored value may hold, the component's diagram as the fallback of the
// dimension names "Length", "Width", "Height" and "JMBian", the attribute
// list shown for a component, and the rules of the component type codes.
//
// Names are compared exactly (case counts, nothing trimmed) and the first
// matching row, from row 1, wins. Writes change only the cached set and mark
// the component; CVQComponentManager::SaveProject stores it.
#pragma once

#include "CParm.h"
#include "CString.h"
#include "Collections.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

class KT_EXPORT CComponentsContainer {
 public:
  CComponentsContainer() = default;
  virtual ~CComponentsContainer() = default;

  // ---- one parameter of a component (0 when the component or its set
  // cannot be had)
  // The value of the first row of the name, a '$' macro expanded. Without
  // such a row the component's diagram answers: "Length", "Width" and
  // "Height" evaluated, "JMBian" as its edge text, 1; any other name 0 with
  // the value "0"; a component id below 101 gives "0" and 1. Without a
  // diagram either: 0, the value unchanged.
  static int GetComAttribute(int comId, const CString& name, CString& value);
  // The same, the row's parameter type matching as well.
  static int GetComAttribute(int comId, int parmType, const CString& name, CString& value);
  // The stored value, not expanded; without a row the value is "0" and a
  // component id below 101 gives 1, else the diagram's unevaluated texts.
  static int GetComAttribute_NotTrans(int comId, CString name, CString& value);
  static int GetComAttribute_NotTrans(int comId, int parmType, CString name, CString& value);
  // Sets the value of the first row of the name, stored as given: 1 when a
  // row was set, else 0. Either way the component is marked to be saved.
  static int SetComAttribute(int comId, const CString& name, CString value);
  static int SetComAttribute(int comId, int parmType, const CString& name, CString value);
  // Display name, stored value and invalid message of the first row of that
  // type and name; 1, else 0 with the outputs unchanged.
  static int GetComParmInfo(int comId, int parmType, CString name, CString& displayName, CString& value,
                            CString& invalidMsg);
  // Sets the invalid message of the first row of the name; marks the
  // component as SetComAttribute does.
  static int SetInvalidMsg(int comId, const CString& name, const CString& msg);
  static int GetInvalidMsg(int comId, int parmType, const CString& name, CString& msg);
  static int GetInvalidMsg(int comId, const CString& name, CString& msg);
  // Sets the flag to 1 when the stored value of the first row of the name
  // begins with '$', else leaves it as it was; 1 whenever the set was had.
  static int ComParmNeedTranslate(int comId, const CString& name, int& needTranslate);
  // The display name of the first row of the name once the elevation rows
  // have been prepared for display; 1 whenever a view was had.
  static int GetComAttrDisParmName(int comId, const CString& name, CString& displayName);

  // ---- any parameter data set (fields addressed by name)
  // parmvalue of the first row whose parmname is the name; empty text when
  // there is none or the set is null.
  static CString GetParmValue(NDataModelDataSet* ds, const CString& name);
  // 1 when a row was set; 0 when none matches or the set is null.
  static int SetParmValue(NDataModelDataSet* ds, const CString& name, CString value);

  // A new view (the caller's) of the component's set keeping the rows of the
  // listed parameter types; ds is null first and stays null on 0.
  static int GetComParmsDataSet_ParmType(int comId, CUIntArray& parmTypes, NDataModelDataSet*& ds);
  // The diagram ids of the component ("VectorID" of type 2, "VectorID_Gj" of
  // type 3); -1 when the component has none.
  static int GetComParms_VectorID(int comId);
  static int GetComParms_VectorID_GJ(int comId);
  // Appends one record per visible row (name, shown value, display name):
  // the rows of other sub-types hidden, the elevations prepared for display,
  // component references shown by name and choices by their shown text.
  static int GetGJDisAllAttParm(int comId, CParms& parms);

  // ---- macros
  // The value to compute with: a stored text that is exactly one of the
  // macros ("$cg", "$tqd", ... "$YTJL") becomes the value of the component's
  // floor settings or of the project settings it names (empty text when
  // those cannot be read); any other text is returned as it is.
  static CString TransComParms_ParmValue(int comId, CString value);
  // The value to show for an elevation parameter: the storey-height macros
  // and "$qzbwdibg" as numbers, relative to the floor or absolute as the
  // floor's elevation mode for the type says ("0" without floor data); the
  // thickness "hd" of a type 815 component as the storey height. Reads only.
  static CString TransShowParmValue(int comId, const CString& parmName, const CString& value);

  // ---- elevations
  // Prepares a parameter set of the component for display (mode 1) or takes
  // a displayed one back (mode 0); mode 2 changes nothing. The dependent
  // elevation of the type is recomputed from the cached values, then (but
  // for type 104 and the 5xx types) elevations are shifted by the floor's
  // base elevation when the floor shows them absolute. 1, or 0 without the
  // component's floor data.
  static int ReCalComponentBG(int comId, int mode, int comType, NDataModelDataSet* ds);
  // Hides (hide "1") the rows whose sub-type does not apply to the
  // component's "componenttype"; comType is not read. 0 for a null set.
  static int FillNoNeedParms(int comId, int comType, NDataModelDataSet* ds);

  // ---- component type codes
  static int CheckComType_CanCalInGJ(int comType);
  static int CheckComType_CanCalInVQ(int comType);
  // 0 for the types shown on no upper floor (5xx, 12xx, 104, 107, 113).
  static int CheckComType_ShowUpFloor(int comType);
  // The component that stands for global parameters: 101; 1.
  static int GetOQComID(int& comId);
  // The types a combined type stands for (313: 302, 303, 308; 314: 304,
  // 305; any other type itself), appended; 1.
  static int TransComType2Arr(int comType, CUIntArray& types);
  // The type code of the rebar side for a component: its "componenttype"
  // parameter, or the type's own rebar code for the types that always take
  // it and for components without that parameter.
  static int Get_GJComType(int comId);
};
