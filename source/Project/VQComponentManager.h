// The process-wide, in-memory model of the open project's components: one
// record per component, loaded from table "components" on first use and kept
// (a record does not follow later changes of its row), and the current floor
// of the host's editor, and the project's rebar mode, read once when the
// manager is created. The host releases the manager when it closes or
// changes the project; nothing in the library does.
// Not thread-safe: every call comes from the host's thread.
//
// The manager owns the parameter cache and builds it once, when it is
// created, so the project and system databases are open before the first
// Instance() call.
#pragma once

#include <map>
#include <memory>

#include "AccessProject_ProjectInfoTable.h"
#include "CString.h"
#include "Collections.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "Project_ComParmsCache.h"

class KT_EXPORT CVQComponentManager {
 public:
  // What the manager keeps of one component.
  class KT_EXPORT CComponentInfo {
   public:
    CComponentInfo(int comType, int floorId) : m_iComType(comType), m_iFloorID(floorId) {}
    virtual ~CComponentInfo() = default;

    int GetComType() const { return m_iComType; }
    int GetFloorID() const { return m_iFloorID; }
    CString GetComName() const { return m_strComName; }
    void SetComName(const CString& name) { m_strComName = name; }

   private:
    int m_iComType;
    int m_iFloorID;
    CString m_strComName;
  };

  // The one manager, created on the first call.
  static CVQComponentManager* Instance();
  // Deletes the manager and every record; a later Instance() builds a new one.
  static void Release();

  // The current floor id, -1000 until the host sets one.
  int GetCurFloorID() const { return m_iCurFloorID; }
  // Stores any value; 1.
  int SetCurFloorID(int floorId) {
    m_iCurFloorID = floorId;
    return 1;
  }

  // The held rebar mode: 1 the 11G rules, 0 the 03G rules.
  CAccessProject_ProjectInfoTable::GangJinMode GetProjectGangJinMode() const { return m_eGangJinMode; }
  int Is11G() const { return m_eGangJinMode == CAccessProject_ProjectInfoTable::GangJinMode_11G ? 1 : 0; }
  // Holds the mode and stores "1" (any mode but 0) or "0" as the project
  // setting "GangJinMode". The parameter cache keeps the rows of the mode it
  // was built for.
  void SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode mode);

  // ---- the parameter cache
  CComParmsCache* GetComParmsCacheCtrl() { return &m_ComParmsCache; }
  // A new view (the caller's) of the type's default rows; 0 when the type has
  // none.
  int GetComParmsDataSet_ComType(int comType, NDataModelDataSet*& ds);
  // The cache's shared set itself (null before it is built); 1.
  int GetDefComParmDataSet(NDataModelDataSet*& ds);
  int ComParmsSetTable_Resume();
  int ComParmsSet_TotalTable_Resume();
  // Stores the shared rows in the project tables under the held mode.
  int SaveDefComParmsDataSet();

  // The component's record, read from its row on first use; null when the
  // table has no such row (nothing is remembered then). The manager keeps
  // the record.
  CComponentInfo* GetComponentInfo(int comId);
  // 1 with the type, 0 for a missing component (the out value untouched).
  int GetComType(int comId, int& comType);
  // The type, or -1 for a missing component.
  int GetComType(int comId);
  // 1 with the floor id, 0 for a missing component (the out value untouched).
  int GetFloorId(int comId, int& floorId);
  // The floor id, or -1 for a missing component.
  int GetFloorId(int comId);

  // Drops the records of the ids (deleting them); ids without a record are
  // skipped. A later lookup reads the component's row again.
  void FreeComponentMem(const CUIntArray& comIds);

 protected:
  // Reads the rebar mode from the project settings (0 when the project has
  // no "GangJinMode" setting), then builds the parameter cache.
  CVQComponentManager();
  virtual ~CVQComponentManager();
  CVQComponentManager(const CVQComponentManager&) = delete;
  CVQComponentManager& operator=(const CVQComponentManager&) = delete;

 private:
  // First, so that it goes last: the records' parameter sets are views on
  // its rows.
  CComParmsCache m_ComParmsCache;
  std::map<int, std::unique_ptr<CComponentInfo>> m_mapComponentInfo;
  int m_iCurFloorID = -1000;
  CAccessProject_ProjectInfoTable::GangJinMode m_eGangJinMode = CAccessProject_ProjectInfoTable::GangJinMode_03G;

  static CVQComponentManager* m_pInstance;
};
