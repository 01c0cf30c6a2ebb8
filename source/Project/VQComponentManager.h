// The process-wide model of the open project's components. Here: the
// project's rebar mode, read once when the manager is created, and the
// current floor of the host's editor.
//
// Created by the first Instance() call; only the host calls Release().
// Not thread-safe: every call comes from the host's thread.
#pragma once

#include "AccessProject_ProjectInfoTable.h"
#include "KtExport.h"

class KT_EXPORT CVQComponentManager {
 public:
  static CVQComponentManager* Instance();
  // Deletes the manager; a later Instance() builds a new one.
  static void Release();

  CVQComponentManager(const CVQComponentManager&) = delete;
  CVQComponentManager& operator=(const CVQComponentManager&) = delete;

  // -1000 until the host sets a floor.
  int GetCurFloorID() const { return m_nCurFloorID; }
  // Stores any value; 1.
  int SetCurFloorID(int floorId) {
    m_nCurFloorID = floorId;
    return 1;
  }

  // The held rebar mode: 1 the 11G rules, 0 the 03G rules.
  CAccessProject_ProjectInfoTable::GangJinMode GetProjectGangJinMode() const { return m_eGangJinMode; }
  int Is11G() const { return m_eGangJinMode == CAccessProject_ProjectInfoTable::GangJinMode_11G ? 1 : 0; }
  // Holds the mode and stores "1" (any mode but 0) or "0" as the project
  // setting "GangJinMode".
  void SetProjectGangJinMode(CAccessProject_ProjectInfoTable::GangJinMode mode);

 protected:
  // Reads the rebar mode from the project settings; 0 when the project has
  // no "GangJinMode" setting.
  CVQComponentManager();
  virtual ~CVQComponentManager();

 private:
  CAccessProject_ProjectInfoTable::GangJinMode m_eGangJinMode = CAccessProject_ProjectInfoTable::GangJinMode_03G;
  int m_nCurFloorID = -1000;

  static CVQComponentManager* m_pInstance;
};
