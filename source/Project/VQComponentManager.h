// The process-wide, in-memory model of the open project's components: one
// record per component, loaded from table "components" on first use, and the
// current floor and component of the host's editor. The host releases the
// manager when it closes or changes the project; nothing in the library does.
// Not thread-safe: every call comes from the host's thread.
#pragma once

#include "CString.h"
#include "KtExport.h"

class KT_EXPORT CVQComponentManager {
 public:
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

 protected:
  CVQComponentManager() = default;
  virtual ~CVQComponentManager();
  CVQComponentManager(const CVQComponentManager&) = delete;
  CVQComponentManager& operator=(const CVQComponentManager&) = delete;

 private:
  int m_iCurFloorID = -1000;

  static CVQComponentManager* m_pInstance;
};
