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
class NDataModelDataSet;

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

  // Copies project component comId into the library under the name: its
  // parameters as the component manager holds them, its bill and quota data
  // and diagram parameters as stored, copies of its project diagrams (with
  // the ids in its parameters changed to theirs), its own rebar vector and
  // the bill and quota key of the open project. A public component of the
  // same type and name is overwritten and keeps its id. All or nothing, in
  // one transaction of the library: 1 with newId set, or 0 with nothing
  // written and newId untouched (also when the manager has no parameters
  // for the component).
  int Insert(int comId, CString name, int& newId);
  // The same under the component's current name.
  int Insert(int comId, int& newId);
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
  // The same with the component's current name.
  int CheckHasSameName(int comId);
  // 1 and the public component's type; 0 without its row.
  int GetComType(int id, int& comType);

  // The public component's packed sets unpacked into new sets the caller
  // owns; null without its row or when the bytes are not such a set.
  CProject_QDDE_Table* GetQDDEDataSet(int id);
  CProject_ParmValueTable* GetComParmsDataSet(int id);
  CProject_VectorParmsTable* GetVectorParmDataSet(int id);
  // The type's defaults of parameter types 2 and 5 (a new view the caller
  // owns), each taking the public component's stored value of its name (the
  // last such row when several have it); null when the manager has no
  // defaults of the type.
  NDataModelDataSet* GetComParmsDataSet_UI(int id);

  // Deletes the public component with its bill and quota key, its diagram
  // copies and links and its own rebar vector, in one transaction: 1 when
  // the deletes ran (also when rows were missing), else 0 and nothing
  // deleted.
  int DelSysComponent(int id);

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
