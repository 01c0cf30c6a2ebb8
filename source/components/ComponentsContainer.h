// Static operations over the parameter sets the component manager keeps for
// every component: one parameter read or written by name (with or without
// its parameter type), its display name and invalid message, the '$' macros
// a stored value may hold, the component's diagram as the fallback of the
// dimension names "Length", "Width", "Height" and "JMBian", the attribute
// list shown for a component, and the rules of the component type codes;
// the elevations of a displayed set, section modes and rebar remarks, the
// deletion of components with their dependent rows, the host's rebar-insert
// callback, room references and lap-splice forms.
//
// Names are compared exactly (case counts, nothing trimmed) and the first
// matching row, from row 1, wins. Writes change only the cached set and mark
// the component; CVQComponentManager::SaveProject stores it.
#pragma once

#include "CKT_StorageDataSet.h"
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
  // component's floor data; a call that answers 0 leaves ds as it was.
  static int ReCalComponentBG(int comId, int mode, int comType, NDataModelDataSet* ds);
  // The floor-base shift alone (every type, fields found by name, display
  // names unchanged) for modes 0 and 1; mode 2 or more answers 1 at once.
  static int ReCalComponentBGExtend(int comId, int mode, int comType, NDataModelDataSet* ds);
  // After the named elevation parameter was edited, recomputes the one that
  // depends on it in the component's cached set (marking it) and in the first
  // quantity-side row of that name in ds. 0 for a null ds or a type without
  // dependent elevations.
  static int ReCalComponentDbg_Dibg(int comId, CString changedName, NDataModelDataSet* ds);
  // The names of the type's top and bottom elevations: kind 1 only a top
  // name, 2 only a bottom name, 3 both; only the names of the kind are set.
  // 0 for a type without elevation names (outputs untouched).
  static int GetBGInfo_DingDiParmName(int comType, int& kind, CString& topName, CString& bottomName);
  // A floor elevation as a project elevation and back: the base elevation of
  // the component's floor added or subtracted (0 without the floor row).
  static double GetGcbg(int const& comId, double const& floorElevation);
  static double GetLcbg(int const& comId, double const& projectElevation);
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

  // ---- section modes and rebar remarks (read only, but ChangeWithBz)
  // flag 1 for a component drawn in vector mode (its "VectorID" one of the
  // vector-mode diagrams), else 0; 1, or 0 without a "VectorID".
  static int CheckVectorMode(int comId, int& vectorFlag);
  // The same for the manager's current component; 1 when that answered.
  static int GetCurGjVectorMode(int& vectorFlag);
  // The column section mode of the component's diagram (3 for a diagram not
  // listed); 1, or 0 without a "VectorID".
  static int CheckVectorMode_Zhu(int comId, int& mode);
  // The section text of a beam or column: "Width*Length", or the width alone
  // for a column of section mode 2. 0 for other types (jm untouched).
  static int ReBuildJMParm(int comId, int comType, CString& jm);
  // The component's rebar remark: a rebar parameter for the slab-strip
  // types, else the remark template of its diagram filled from its diagram
  // and component parameters (the component row's own remark when the
  // diagram has no template). 1, or 0 with the remark unchanged. Nothing is
  // written.
  static int ReSumGJBz_VectorInfo(int comId, CString& remark);
  // Stores an edited remark in the parameter that holds it for the type. For
  // beams and columns the section text is recomputed and stored instead and
  // the remark is not kept. 1 when the remark was stored; 0 when the type
  // keeps no remark or the store failed.
  static int ChangeWithBz(int const& comId, CString const& remark);

  // ---- deletion
  // Deletes the component's row, its own rebar drawing and its graphic
  // results in one transaction, then drops its record. 1 when all of it was
  // deleted; 0 with nothing deleted and the record kept.
  static int DelComponent_ID(int comId);
  // The same for a list of components.
  static int DelComponent_IDArr(CUIntArray const& ids);

  // ---- the host's rebar-insert callback
  // The host's function; the library passes the five arguments through.
  using InsertGJAllParmCallBack = int (*)(int, int, CString, int, int&);
  // 0 for a null callback; else 1, and the callback is kept unless one is
  // kept already (the first registration stays).
  static int RegistInsertGJAllParmCallBack(InsertGJAllParmCallBack callback);
  // Forgets the callback; 1.
  static int UnRegistInsertGJAllParmCallBack();
  // -1 without a callback (nothing is called); else the callback's result.
  static int InsertGJ_AllParm(int a, int b, CString text, int c, int& out);

  // ---- room references
  // Points a room's finish references (rows of data type 7) to the finish
  // components of the room's floor: a reference to a component of another
  // floor or type becomes the component of the same name and the expected
  // type on the room's floor, or -1. On the cached set (marked) or on ds.
  // 0 when the component has no set or ds is null, else 1.
  static int ReFreshFangJianComParms_ComID(int comId);
  static int ReFreshFangJianComParms_ComID(int comId, NDataModelDataSet* ds);

  // ---- lap-splice forms
  // A new lap-splice-form mini data set (the caller's) from the component's
  // "DJXS" text: 1; 0 with out untouched when the component, its set or the
  // row is missing, or the text is no such data set.
  static int GetComParm_DJXSDataSet(int comId, NDataModelDataSet*& out);
  // The form code of a bar diameter: spvalue (vertical 0) or szvalue of the
  // first range lower-upper holding it, 1 when none does. In calculate-steel
  // mode the batch state's cache answers instead.
  static int GetComDjxs(int comId, double const& diameter, int vertical);
  static int GetComDjxs(int comId, CString const& diameter, int vertical);
  // The ranges as "zjfw$sp&sz;..." ("&sz" only withVertical); empty text
  // without lap-splice forms.
  static CString GetComParmDjxs(int comId, int withVertical);

 protected:
  // The lookup of GetComDjxs without the cache.
  static int GetComDjxsTemp(int comId, double const& diameter, int vertical);

  static InsertGJAllParmCallBack s_pInsertGJAllParmCalBackFun;

 public:
  // ---- export and import (ComponentsContainer_Export.cpp)
  // Exports the components into five new storage sets the caller owns: the
  // component rows, the links between their project component and rebar
  // diagrams, those diagrams (each once however many components share it),
  // and every component's own rebar vector (empty when it has none). Ids
  // without a row are skipped; a component whose project component diagram
  // is missing gets no link. 1.
  int GetComponentInfoDataSetArr(CUIntArray& ids, CKT_StorageDataSet*& components, CKT_StorageDataSet*& graphMap,
                                 CKT_StorageDataSet*& vectorGraphs, CKT_StorageDataSet*& rebarGraphs,
                                 CKT_StorageDataSet*& ownVectors);
  // Appends the name of every exported component whose name and type the
  // current floor holds; hasNew becomes 1 when one does not (it is never set
  // back to 0). 1, or 0 for a null set.
  int GetSameComNameAry_Kgj(CKT_StorageDataSet* components, CStringArray& sameNames, int& hasNew);
  // Imports exported sets onto the current floor, in one project
  // transaction. mode 0 renames a component whose name and type the floor
  // holds (KZ1 -> KZ1_1 -> KZ1_2); another mode takes that component
  // instead, mode 1 copying the exported parameters, blobs and own rebar
  // vector onto it, mode 2 copying nothing (new components stay empty) and
  // importing no diagram. The diagrams come in under new project ids, each
  // once, with their own rebar bytes and their links, and the imported
  // components' cached "VectorID" and "VectorID_Gj" name the new ids
  // (marked, saved by SaveProject). One old and one new id are appended per
  // component row. 1; 0 with nothing written, nothing appended and no cached
  // record of an imported component kept when a set lacks its fields, holds
  // packed or model bytes that do not read, or a write fails.
  int AppendComponentInfoDataSetArr(CKT_StorageDataSet* components, CKT_StorageDataSet* graphMap,
                                    CKT_StorageDataSet* vectorGraphs, CKT_StorageDataSet* rebarGraphs,
                                    CKT_StorageDataSet* ownVectors, CUIntArray& oldIds, CUIntArray& newIds, int mode);

 protected:
  // The diagram part of the export.
  static int GetComponentInfoDataSetArr_VectorInfo(CUIntArray& ids, CKT_StorageDataSet* graphMap,
                                                   CKT_StorageDataSet* vectorGraphs, CKT_StorageDataSet* rebarGraphs);
  // The next candidate of a taken name: a name ending in "_" and digits
  // counts on (KZ_9 -> KZ_10, KZ_ -> KZ_1); any other gets "_1". The name
  // itself stays as it is.
  static CString ReBuildGjName(CString& name);
};
