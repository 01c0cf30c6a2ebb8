// The process-wide, in-memory model of the open project's components: one
// record per component, loaded from table "components" on first use and kept
// (a record does not follow later changes of its row), with the component's
// parameter set, a save mark and its evaluated diagram; the project's rebar
// mode, read once when the manager is created; and the current floor and
// component of the host's editor.
//
// A component's parameter set is a view on the parameter cache's default
// rows of its type with the component's stored values written into it. Edits
// change only that set and mark the record; SaveProject writes every marked
// set back in one transaction. The diagram parameters are written at once by
// their own operations.
//
// The manager owns the parameter cache and builds it when it is created, so
// the project and system databases are open before the first Instance()
// call. The host releases the manager when it closes or changes the project;
// nothing in the library does. Views handed out stay readable after their
// record, or the manager, is gone (their rows are shared, not borrowed).
// Not thread-safe: every call comes from the host's thread.
#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "AccessProject_ProjectInfoTable.h"
#include "CString.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KTVectorEntityInfo.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "Project_ComParmsCache.h"
#include "Project_VectorParmsTable.h"
#include "VectorParmMap.h"

class KT_EXPORT CVQComponentManager {
 public:
  using GangJinMode = CAccessProject_ProjectInfoTable::GangJinMode;

  // What the manager keeps of one component.
  class KT_EXPORT CComponentInfo {
   public:
    // The name empty, no parameter set, no diagram, not marked.
    CComponentInfo(int comType, int floorId) : m_iComType(comType), m_iFloorID(floorId) {}
    virtual ~CComponentInfo() = default;
    CComponentInfo(const CComponentInfo&) = delete;
    CComponentInfo& operator=(const CComponentInfo&) = delete;

    int GetComType() const { return m_iComType; }
    int GetFloorID() const { return m_iFloorID; }
    CString GetComName() const { return m_strComName; }
    void SetComName(const CString& name) { m_strComName = name; }

    // The component's parameter set, null until first use; the record owns
    // the set it holds.
    NDataModelDataSet* GetComParmSet() const { return m_pComParmSet.get(); }
    void SetComParmSet(NDataModelDataSet* set) { m_pComParmSet.reset(set); }

    // 1 when the next SaveProject writes the set.
    int CheckNeedSave() const { return m_iSaveMode; }
    void SetComParm_SaveMode(int mode) { m_iSaveMode = mode; }

    // The evaluated diagram, null until first use; the record owns it.
    const CKTVectorEntityInfo* GetVectorEntityInfo() const { return m_pVectorEntityInfo.get(); }
    void SetVectorEntityInfo(CKTVectorEntityInfo* info) { m_pVectorEntityInfo.reset(info); }
    void FreeVectorEntityInfo() { m_pVectorEntityInfo.reset(); }

   private:
    int m_iComType;
    int m_iFloorID;
    CString m_strComName;
    std::unique_ptr<NDataModelDataSet> m_pComParmSet;
    int m_iSaveMode = 0;
    std::unique_ptr<CKTVectorEntityInfo> m_pVectorEntityInfo;
  };

  // ---- lifecycle and current state
  // The one manager, created on the first call.
  static CVQComponentManager* Instance();
  // The manager when one has been created, else null; never creates it (a
  // reader that only needs the rebar mode must not build the cache).
  static CVQComponentManager* InstanceIfCreated() { return m_pInstance; }
  // Deletes the manager (every record, then the parameter cache); a later
  // Instance() builds a new one.
  static void Release();

  // The current floor id, -1000 until the host sets one.
  int GetCurFloorID() const { return m_iCurFloorID; }
  // Stores any value; 1.
  int SetCurFloorID(int floorId) {
    m_iCurFloorID = floorId;
    return 1;
  }
  // The current component, -1 when none is.
  int GetCurComID() const { return m_iCurComID; }
  // 1 and the id becomes current when the component exists; else 0 and no
  // component is current.
  int SetCurComID(int comId);
  // Type (-1) and name (empty) of the current component.
  int GetCurComType();
  CString GetCurComName();

  // The rebar mode read at creation (0, the 03G rules, when the project has
  // no setting), or the one set since.
  GangJinMode GetProjectGangJinMode() const { return m_GangJinMode; }
  // 1 when the mode is 1, the 11G rules.
  int Is11G() const { return m_GangJinMode == CAccessProject_ProjectInfoTable::GangJinMode_11G ? 1 : 0; }
  // Holds the mode and stores "1" (any mode but 0) or "0" as the project
  // setting "GangJinMode"; the parameter cache keeps the rows of the mode it
  // was built for.
  void SetProjectGangJinMode(GangJinMode mode);

  // ---- records
  // The component's record, read from its row on first use; null when the
  // table has no such row (nothing is remembered then). The record stays the
  // manager's and valid until it is dropped.
  CComponentInfo* GetComponentInfo(int comId);
  const CComponentInfo* GetComponentInfo_const(int comId) { return GetComponentInfo(comId); }
  // 1 with the type, 0 for a missing component (the out value untouched).
  int GetComType(int comId, int& comType);
  // The type, or -1 for a missing component.
  int GetComType(int comId);
  // 1 with the floor id, 0 for a missing component (the out value untouched).
  int GetFloorId(int comId, int& floorId);
  // The floor id, or -1 for a missing component.
  int GetFloorId(int comId);
  // 1 with the name, 0 for a missing component.
  int GetComName(int comId, CString& name);
  // The name, or empty text for a missing component.
  CString GetComName(int comId);
  // Renames the record and the component's row: 1 when the row was written;
  // 0 for a missing component, or when the row cannot be read or written
  // (the record keeps the new name then).
  int SetComName(int comId, const CString& name);
  // Deletes the component's row and, once that ran, drops its record with
  // its unsaved changes; the deletion's result. A deletion that fails keeps
  // the record.
  int DelComponent_ID(int comId);
  // Drops every record; changes not yet saved are lost.
  void FreeComponentMem();
  // Drops the record of the id, or of each id in turn; ids without a record
  // are skipped.
  void FreeComponentMem(int comId);
  void FreeComponentMem(const CUIntArray& comIds);

  // ---- parameter sets
  // A new view (the caller's) on all rows of the component's set, built
  // first when the record has none: 1, or 0 (ds untouched) for a missing
  // component or when no set can be built.
  int GetComParmDataSet(int comId, NDataModelDataSet*& ds);
  // Takes edited values back into the component's set and marks it. A view
  // of this component's set gives back the rows written through it, matched
  // by sub-type, parameter type and name; any other share-buffer set gives
  // every row, matched by parmid. A record without a set first builds it,
  // stored values included. 1 for a null ds (nothing changes) and for a type
  // without cached rows (nothing is marked); 0 for a missing component, a
  // set that cannot be built, or a ds that is no share-buffer set (the
  // message is shown, the record is unchanged).
  int SetComParmDataSet(int comId, NDataModelDataSet* ds);
  // Builds the record's set: the type's default rows with the stored values
  // laid over them by (parmname, subcomtype), or with the floor's settings
  // when the component has no stored values. 1, or 0 when the stored values
  // cannot be read or the type has no cached rows (the record stays without
  // a set). The save mark is not touched.
  int Try_InitComParmSetCache(int comId, CComponentInfo* info);
  // Writes the set of every marked record, every row of it, as the
  // component's `comparms` blob, all in one transaction, and clears the
  // marks once it is committed. 1; 0 when a set cannot be packed or written
  // (then nothing is written and every mark stays). A marked record without
  // a set keeps its mark. Inside a caller's transaction scope the marks are
  // cleared at once and come back when that transaction rolls back, so the
  // next save writes those sets again.
  int SaveProject();
  // Prints the memory the records' sets take (level 1 diagnostics).
  void CalComParmMemSize();

  // ---- diagram parameters and diagram
  // The stored `vectorparms` set, the caller's; 0 without a row or bytes.
  int GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& ds);
  int GetVectorParmValue(int comId, const CString& name, CString& value);
  // Drops the kept diagram and writes the packed set as the component's
  // `vectorparms` at once (no transaction): the write's result; 0 for a
  // missing component or a set that cannot be packed.
  int SetVectorParmDataSet(int comId, CProject_VectorParmsTable* ds);
  // The same for any storage set; a set of another class shows the cast
  // message and writes nothing.
  int SetVectorEntityInfo(int comId, NDataModelDataSet* ds);
  // Sets the value of the first stored diagram parameter of that name and
  // stores the set: the store's result, 0 when no parameter has the name.
  int SetVectorParm(int comId, const CString& name, const CString& value);
  // The component's diagram evaluated in its parameters, built on first use
  // and kept by the record until its diagram parameters are rewritten; null
  // when it cannot be built.
  const CKTVectorEntityInfo* GetVectorEntityInfo(int comId);

  // ---- the parameter cache
  CComParmsCache* GetComParmsCacheCtrl() { return &m_ComParmsCache; }
  // A new view (the caller's) of the type's default rows; 0 when the type has
  // none.
  int GetComParmsDataSet_ComType(int comType, NDataModelDataSet*& ds);
  // The same view keeping only the rows of the listed parameter types.
  int GetComParmsDataSet_ComType(int comType, CUIntArray& parmTypes, NDataModelDataSet*& ds);
  // A new view (the caller's) of the global rows of the calculation rules;
  // null when type 101 is not cached.
  NDataModelDataSet* GetJsgzDataSet();
  // The default of a global parameter (type 101's rows); 1 when found.
  int GetComParms_TotalTable_ParmValue(const CString& name, CString& value);
  // The cache's shared set itself (null before it is built); 1.
  int GetDefComParmDataSet(NDataModelDataSet*& ds);
  int ComParmsSetTable_Resume();
  int ComParmsSet_TotalTable_Resume();
  // Stores the shared rows in the project tables under the held mode.
  int SaveDefComParmsDataSet();

 protected:
  // Reads the rebar mode from the project settings and builds the cache.
  CVQComponentManager();
  virtual ~CVQComponentManager();
  CVQComponentManager(const CVQComponentManager&) = delete;
  CVQComponentManager& operator=(const CVQComponentManager&) = delete;

  // Fills the global rows of the set from the floor's settings of the type's
  // member category.
  int SetDefaultComParmValue(int comId, int comType, int floorId, NDataModelDataSet* ds);
  // The name-to-value map a diagram is evaluated in: the stored diagram
  // parameters, then the component's quantity-side parameters over them.
  int BuildComParm_VectorParmStringMap(int comId, const CComponentInfo* info, VectorParmMap& values);

  // Floor values of parameters, forwarded.
  int GetFloorGJXX_ParmValue(const int& floorId, const int& category, const CString& name, CString& value,
                             CKTSQLTableCtrl* row);
  int Get03GFloorMGDJValue(int floorId, int category, const CString& name, CString& value);
  int Get11GFloorMGDJValue(int floorId, int category, const CString& name, CString& value);

 private:
  // Every record's set packed and written, or nothing.
  int WriteMarkedSets(const std::vector<std::pair<int, CComponentInfo*>>& marked);

  // The saved records' ids while the transaction they were saved in has not
  // ended (VQComponentManager_SavedMarks.cpp).
  class CSavedMarks;
  // Clears the marks of the saved records; keeps their ids when the save ran
  // inside a scope that can still roll back.
  void ClearMarks(const std::vector<std::pair<int, CComponentInfo*>>& saved);

  // Destroyed after the records: their sets are views on its rows.
  CComParmsCache m_ComParmsCache;
  std::map<int, std::unique_ptr<CComponentInfo>> m_mapComponentInfo;
  GangJinMode m_GangJinMode = CAccessProject_ProjectInfoTable::GangJinMode_03G;
  int m_iCurFloorID = -1000;
  int m_iCurComID = -1;
  // Withdrawn from its transaction before the records go.
  std::unique_ptr<CSavedMarks> m_pSavedMarks;

  static CVQComponentManager* m_pInstance;
};
