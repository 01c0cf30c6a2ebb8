// Table "components" of the public component library (the project's schema
// CProject_ComponentsTable and its statements on the library's connection):
// components copied out of projects, with no floor (-1000), their packed
// parameters, bill and quota data and diagram parameters.
#pragma once

#include "AccessProject_ComponentsTable.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"

class CKTSQLTableCtrl;
class CProject_ParmValueTable;
class CProject_QDDE_Table;
class CProject_VectorParmsTable;

class KT_EXPORT CAccessPublicGj_ComponentsTable : public CKTVQAccessTable {
 public:
  // The floor id of every public component.
  static constexpr int kNoFloor = -1000;

  // Binds the public component library (null when it is not open).
  CAccessPublicGj_ComponentsTable();
  ~CAccessPublicGj_ComponentsTable() override;

  int TryUpdateTableField() override { return 1; }

  // Every public component, owned by the caller; null without the library or
  // when the read fails.
  CProject_ComponentsTable* GetDataSet();
  // Cursors handed over belong to the caller, who steps and deletes them.
  // Each answers 1, or 0 and a null cursor without the library or statement.
  int GetAllRow_TableCtrl(CKTSQLTableCtrl*& ctrl);
  // The public components of the type and name.
  int GetTableCtrl_ComTypeComName(int comType, const CString& name, CKTSQLTableCtrl*& ctrl);
  // Every field of the public component.
  int GetTableCtrl_ComID(int id, CKTSQLTableCtrl*& ctrl);

  // Nonzero when a public component of project component comId's type has
  // the name (a component the manager does not hold has type -1).
  int CheckHasSameName(int comId, CString name);
  // 1 and the public component's type; 0 without its row.
  int GetComType(int id, int& comType);

  // The public component's packed sets unpacked into new sets the caller
  // owns; null without its row or when the bytes are not such a set.
  CProject_QDDE_Table* GetQDDEDataSet(int id);
  CProject_ParmValueTable* GetComParmsDataSet(int id);
  CProject_VectorParmsTable* GetVectorParmDataSet(int id);

  // The public component's own rebar vector (CAccessPublicGj_OwnGangjinVectorTable).
  int SetComponentOwnGanJinVector(int id, void* const bytes, int length);
  int GetComponentOwnGanJinVector(int id, void*& bytes, long& length);
  int RemoveComponentOwnGanJinVector(int id);

 private:
  // The row's blob unpacked into a new declared Schema; null without the row
  // or for bytes that do not unpack.
  template <typename Schema>
  Schema* UnpackBlob(int id, const CString& column);
};
