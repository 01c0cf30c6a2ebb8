/*
 * Serves rebar component parameters by laying the project's values over the system's rows, and
 * writes edited values back to the project. A read by component type fetches the system rows
 * first, then looks up a replacement for them row by row. SaveDataSet goes the other way and
 * matches rows by type and name, while InitProjectDataSet refills the whole table from the system
 * rows; both write inside one transaction. The static operations at the end build a new accessor
 * for each call, so they keep nothing between calls.
 */
#include "AccessProject_ComParamsSet_GjTable.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "AccessProject_ComParmsSet_TotalTable.h"
#include "SQLConst.h"
#include "UIMessageBox.h"
#include "VQComponentManager.h"

// ---- CProject_ComParamsSet_GjTable

IMPLEMENT_DYNCREATE(CProject_ComParamsSet_GjTable, CSQLDataSet)

const int CProject_ComParamsSet_GjTable::CTableData::cur_version = 1;

// ---- CAccessProject_ComParamsSet_GjTable

namespace {
using Field = CProject_ComParamsSet_GjTable::CFieldInfo;
using SysGj = CSysComParamsSet_GjTable::CFieldInfo;

const wchar_t kNoSystemRows[] = L"错误：默认构件法参数总表获取失败，请确定软件安装正常!";

// Copies the field's stored contents as they are, without a text conversion.
void CopyRaw(const NDataModelDataSet& from, int fromRow, NDataModelDataSet& to, int toRow, const CString& field) {
  // The buffer from GetBlob belongs to this function, so an array owner frees it. It must stay
  // alive until SetBlob has read it. Starting from null and 0 keeps uninitialised values out of
  // SetBlob.
  BYTE* bytes = nullptr;
  long length = 0;
  from.GetBlob(field, fromRow, bytes, length);
  const std::unique_ptr<BYTE[]> owned(bytes);
  to.SetBlob(field, toRow, bytes, length);
}
}  // namespace

// The connection may be null, so the methods that use it directly test it first.
CAccessProject_ComParamsSet_GjTable::CAccessProject_ComParamsSet_GjTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_ComParamsSet_GjTable::~CAccessProject_ComParamsSet_GjTable() = default;

std::wstring CAccessProject_ComParamsSet_GjTable::BuildSql(int n) {
  switch (n) {
    case kDeleteAll:
      // "delete from comparmsset_gj"
      return (CString(L"delete from ") + Field::table_name).str();
    case kSelectAll:
      return SelectAllSql<CProject_ComParamsSet_GjTable>();
    // Value is column 0 and message column 1, type is parameter 1 and name parameter 2.
    // GetValueAndInvalidMsg relies on these positions, so change both together.
    case kSelectValue:
      // " select parmvalue , invalidmsg from comparmsset_gj where comtype = ? and parmname = ?;"
      return (CString(SQLConst::Select) + Field::parmvalue + SQLConst::Comma + Field::InvalidMsg + SQLConst::From +
              Field::table_name + SQLConst::Where + Field::comtype + SQLConst::Equal + SQLConst::Param +
              SQLConst::And + Field::parmname + SQLConst::Equal + SQLConst::Param + SQLConst::Semicolon)
          .str();
    default:
      return std::wstring();
  }
}

// Unlike the overloads with a type, this one shows the project table alone, without system rows or
// the global fallback.
NDataModelDataSet* CAccessProject_ComParamsSet_GjTable::GetDataSet() {
  return GetDataSetByCursor<CProject_ComParamsSet_GjTable>(Sql(kSelectAll), true);
}

// Changes the set in place and returns the same pointer, so ownership passes straight through to
// the caller. A null set stays null.
NDataModelDataSet* CAccessProject_ComParamsSet_GjTable::Overlaid(NDataModelDataSet* systemRows) {
  if (systemRows) SynsValueAndInvalidMsg(systemRows);
  return systemRows;
}

NDataModelDataSet* CAccessProject_ComParamsSet_GjTable::GetDataSet(int comtype) {
  return Overlaid(CAccessSysData_ComParamsSet_GjTable().GetDataSet(comtype));
}

NDataModelDataSet* CAccessProject_ComParamsSet_GjTable::GetDataSet(int comtype, int parmtype) {
  return Overlaid(CAccessSysData_ComParamsSet_GjTable().GetDataSet(comtype, parmtype));
}

NDataModelDataSet* CAccessProject_ComParamsSet_GjTable::GetDataSet(int comtype, int parmtype, int hide) {
  return Overlaid(CAccessSysData_ComParamsSet_GjTable().GetDataSet(comtype, parmtype, hide));
}

CSysComParamsSet_GjTable* CAccessProject_ComParamsSet_GjTable::GetEmptyDataSet() {
  return CAccessSysData_ComParamsSet_GjTable().GetEmptyDataSet();
}

int CAccessProject_ComParamsSet_GjTable::GetValueAndInvalidMsg(int comtype, const CString& parmname, CString& value,
                                                               CString& invalidmsg) {
  // Parameters are numbered from 1, result columns from 0. A stored row wins even when its value
  // is empty, because only a missing row leads on to the global value.
  if (auto cursor = OpenCursor(Sql(kSelectValue))) {
    cursor->BindAsInterger(1, comtype);
    cursor->BindAsString(2, parmname);
    if (cursor->TableNextRow()) {
      cursor->GetAsString(0, value);
      cursor->GetAsString(1, invalidmsg);
      return 1;
    }
  }
  // The global lookup has no message to give and knows no component type, only the name and the
  // rebar mode.
  return CAccessProject_ComParmsSet_TotalTable().GetParamValue(
      parmname, CVQComponentManager::Instance()->GetProjectGangJinMode(), value);
}

// Runs at least one query per row, so the cost grows with the size of the set.
void CAccessProject_ComParamsSet_GjTable::SynsValueAndInvalidMsg(NDataModelDataSet* ds) {
  const int comtype = ds->GetFieldIndex(SysGj::comtype);
  const int parmname = ds->GetFieldIndex(SysGj::parmname);
  for (int row = 1; row <= ds->GetRowCount(); ++row) {
    // Declared inside the loop so that a row served by the global value gets an empty message, not
    // the one left from the row before.
    CString value, invalidmsg;
    // With neither a project row nor a global value, the system's value and message stay as they
    // are.
    if (!GetValueAndInvalidMsg(ds->GetAsInteger(comtype, row), ds->GetAsString(parmname, row), value, invalidmsg))
      continue;
    ds->SetAsString(SysGj::parmvalue, row, value);
    ds->SetAsString(SysGj::InvalidMsg, row, invalidmsg);
  }
}

int CAccessProject_ComParamsSet_GjTable::SaveDataSet(NDataModelDataSet* ds) {
  if (!m_pConnect || !ds) return 0;
  return InTransaction([&] {
    // Loaded attached to the connection, which lets DoSqlUpdate write the changes back at the end.
    std::unique_ptr<CProject_ComParamsSet_GjTable> project(
        GetDataSetByCursor<CProject_ComParamsSet_GjTable>(Sql(kSelectAll), true));
    if (!project) return 0;
    // Bisearch below needs this order: type first, then name, the same sequence as in its key.
    project->AddSortField(Field::comtype, 1);
    project->AddSortField(Field::parmname, 1);
    project->Sort();
    // A row the project lacks keeps its system parmid unless another row has
    // it (a global row may share a rebar row's number): then it takes the
    // largest number plus one.
    std::unordered_set<int> ids;
    // Starting at 0 makes 1 the lowest number handed out when the project is empty. From here on
    // maxId is never below a number in ids, so maxId + 1 is free.
    int maxId = 0;
    for (int row = 1; row <= project->GetRowCount(); ++row) {
      const int id = project->GetAsInteger(Field::ParmID_idx, row);
      ids.insert(id);
      maxId = std::max(maxId, id);
    }
    for (int row = 1; row <= ds->GetRowCount(); ++row) {
      const int comtype = ds->GetAsInteger(SysGj::comtype, row);
      const CString name = ds->GetAsString(SysGj::parmname, row);
      // Bisearch counts from 0 and gives -1 for no match, while rows count from 1. A match at 0
      // becomes row 1, and no match becomes 0.
      int target = project->Bisearch(std::vector<NDataValue>{comtype, name}) + 1;
      if (target == 0) {
        int id = ds->GetAsInteger(SysGj::ParmID, row);
        // The insert tests and reserves the number in one step. With project numbers 1, 2 and 5, a
        // new row numbered 2 is refused and gets 6; a later one numbered 9 keeps it, and the next
        // clash gets 10.
        if (!ids.insert(id).second) {
          id = maxId + 1;
          ids.insert(id);
        }
        maxId = std::max(maxId, id);
        target = project->InsertRow(0);
        project->SetAsInteger(Field::ParmID_idx, target, id);
        project->SetAsInteger(Field::comtype_idx, target, comtype);
        project->SetAsInteger(Field::SubComType_idx, target, ds->GetAsInteger(SysGj::SubComType, row));
        project->SetAsString(Field::parmname_idx, target, name);
      }
      // Reached by found and new rows alike. For a found row only these two fields change, so its
      // number and sub-type stay.
      project->SetAsString(Field::parmvalue_idx, target, ds->GetAsString(SysGj::parmvalue, row));
      project->SetAsString(Field::InvalidMsg_idx, target, ds->GetAsString(SysGj::InvalidMsg, row));
    }
    return project->DoSqlUpdate();
  });
}

int CAccessProject_ComParamsSet_GjTable::InitProjectDataSet() {
  if (!m_pConnect) return 0;
  // Read before the transaction starts, so a failed read cannot cost the project its rows.
  const std::unique_ptr<NDataModelDataSet> system(CAccessSysData_ComParamsSet_GjTable().GetDataSet());
  if (!system) {
    UIFunction::KTMessageBox(kNoSystemRows, CString(), 0);
    return 0;
  }
  return InTransaction([&] {
    auto deleteAll = OpenCursor(Sql(kDeleteAll));
    if (!deleteAll || !deleteAll->Update()) return 0;
    CProject_ComParamsSet_GjTable project;
    // The columns must be declared before rows are added, and the set registered with the
    // connection before DoSqlUpdate can write it.
    project.InitFieldStr();
    m_pConnect->RegSQLCtrl(&project);
    for (int row = 1; row <= system->GetRowCount(); ++row) {
      const int added = project.InsertRow(0);
      // System numbers are taken over unchanged, without the clash test of SaveDataSet: the delete
      // has just removed the project rows that could have held them.
      project.SetAsInteger(Field::ParmID_idx, added, system->GetAsInteger(SysGj::ParmID, row));
      project.SetAsInteger(Field::comtype_idx, added, system->GetAsInteger(SysGj::comtype, row));
      project.SetAsInteger(Field::SubComType_idx, added, system->GetAsInteger(SysGj::SubComType, row));
      project.SetAsString(Field::parmname_idx, added, system->GetAsString(SysGj::parmname, row));
      CopyRaw(*system, row, project, added, Field::parmvalue);
      CopyRaw(*system, row, project, added, Field::InvalidMsg);
    }
    return project.DoSqlUpdate();
  });
}

// ---- CProjectComParamsSetGjOpr

NDataModelDataSet* CProjectComParamsSetGjOpr::GetDataSet() { return CAccessProject_ComParamsSet_GjTable().GetDataSet(); }

NDataModelDataSet* CProjectComParamsSetGjOpr::GetDataSet(int comtype) {
  return CAccessProject_ComParamsSet_GjTable().GetDataSet(comtype);
}

NDataModelDataSet* CProjectComParamsSetGjOpr::GetDataSet(int comtype, int parmtype) {
  return CAccessProject_ComParamsSet_GjTable().GetDataSet(comtype, parmtype);
}

NDataModelDataSet* CProjectComParamsSetGjOpr::GetDataSet(int comtype, int parmtype, int hide) {
  return CAccessProject_ComParamsSet_GjTable().GetDataSet(comtype, parmtype, hide);
}

// Joins one overlaid read per parameter type into a set with the system layout. Nothing filters
// repeats, so a type listed twice is read and copied twice.
NDataModelDataSet* CProjectComParamsSetGjOpr::GetDataSet(int comtype, const CUIntArray& parmtypes) {
  std::unique_ptr<NDataModelDataSet> all(GetEmptyDataSet());
  for (INT_PTR i = 0; i < parmtypes.GetSize(); ++i) {
    const std::unique_ptr<NDataModelDataSet> part(GetDataSet(comtype, static_cast<int>(parmtypes[i])));
    // A type whose read failed or found no rows is skipped, and the others are still returned. The
    // part is freed after each round, so its rows have to be copied.
    if (part && part->GetRowCount() > 0) part->RowsCopy(1, part->GetRowCount(), NDataBuffer_Primary, all.get(), 0,
                                                       NDataBuffer_Primary);
  }
  return all.release();
}

CSysComParamsSet_GjTable* CProjectComParamsSetGjOpr::GetEmptyDataSet() {
  return CAccessProject_ComParamsSet_GjTable().GetEmptyDataSet();
}

int CProjectComParamsSetGjOpr::SaveDataSet(NDataModelDataSet* ds) {
  return CAccessProject_ComParamsSet_GjTable().SaveDataSet(ds);
}

int CProjectComParamsSetGjOpr::InitProjectDataSet() {
  return CAccessProject_ComParamsSet_GjTable().InitProjectDataSet();
}
