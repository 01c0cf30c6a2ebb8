// The process-wide, in-memory model of the open project's components: one
// record per component, loaded from table "components" on first use, and the
// current floor and component of the host's editor. The host releases the
// manager when it closes or changes the project; nothing in the library does.
// Not thread-safe: every call comes from the host's thread.
//
// The manager owns the parameter cache: it reads the project's rebar mode and
// builds the cache once, when it is created, so the project and system
// databases are open before the first Instance() call.
#pragma once

#include "AccessProject_ProjectInfoTable.h"
#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"
#include "Project_ComParmsCache.h"

class KT_EXPORT CVQComponentManager {
 public:
  using GangJinMode = CAccessProject_ProjectInfoTable::GangJinMode;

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

  // The rebar mode read at creation (0, the 03G rules, when the project has
  // no setting), or the one set since.
  GangJinMode GetProjectGangJinMode() const { return m_GangJinMode; }
  // 1 when the mode is 1, the 11G rules.
  int Is11G() const { return m_GangJinMode == CAccessProject_ProjectInfoTable::GangJinMode_11G ? 1 : 0; }
  // Holds the mode and stores "1" or "0" as the project setting; the
  // parameter cache keeps the rows of the mode it was built for.
  void SetProjectGangJinMode(GangJinMode mode);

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

 protected:
  CVQComponentManager();
  virtual ~CVQComponentManager();
  CVQComponentManager(const CVQComponentManager&) = delete;
  CVQComponentManager& operator=(const CVQComponentManager&) = delete;

 private:
  CComParmsCache m_ComParmsCache;
  GangJinMode m_GangJinMode = CAccessProject_ProjectInfoTable::GangJinMode_03G;
  int m_iCurFloorID = -1000;

  static CVQComponentManager* m_pInstance;
};
