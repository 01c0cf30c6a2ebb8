/*
 * Turns the project's lap-splice table into small sets for one member type, and looks up single
 * form codes by bar diameter. A type code is first mapped to a column, then CopyColumns reads the
 * table through a cursor and copies that column into the vertical and horizontal values. The text
 * and buffer getters pack the set so built. GetDJXS_ZJValue takes a separate path: it loads the
 * full table and has its own, coarser mapping from code to column. CProjectFloorDjxsOpr offers two
 * of these reads without an accessor at hand, creating one per call.
 */
#include "AccessProject_FloorDJXSTable.h"

#include <memory>

#include "KtMfcFun.h"
#include "SQLConst.h"
#include "WinCrt.h"

// ---- CProject_FloorDJXSTable

IMPLEMENT_DYNCREATE(CProject_FloorDJXSTable, CSQLDataSet)

// ---- CAccessProject_FloorDJXSTable

namespace {
using Field = CProject_FloorDJXSTable::CFieldInfo;
using Schema = CProject_FloorDJXSTable;

bool InRange(int value, int low, int high) { return value >= low && value <= high; }
}  // namespace

CAccessProject_FloorDJXSTable::CAccessProject_FloorDJXSTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_FloorDJXSTable::~CAccessProject_FloorDJXSTable() = default;

std::wstring CAccessProject_FloorDJXSTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<Schema>();
    // With "*" the columns come in the order the table stores them, and CopyColumns reads id and
    // zjfw by position, so the stored order must agree with the declared one for these two.
    case kSelectDJXS:
      return (CString(L"select * from ") + Field::table_name).str();
    default:
      return std::wstring();
  }
}

CProject_FloorDJXSTable* CAccessProject_FloorDJXSTable::GetDataSet() {
  return GetDataSetByCursor<Schema>(Sql(kSelectAll), true);
}

int CAccessProject_FloorDJXSTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

CKT_StorageDataSet* CAccessProject_FloorDJXSTable::GetMiniDataSet() {
  auto mini = std::make_unique<CKT_StorageDataSet>();
  mini->SetVersionID(1);
  mini->AddField(Field::id, FieldType_Integer, 0);
  mini->AddField(Field::zjfw, FieldType_Text, 0);
  mini->AddField(Field::sp_value, FieldType_Text, 0);
  mini->AddField(Field::sz_value, FieldType_Text, 0);
  return mini.release();
}

CKT_StorageDataSet* CAccessProject_FloorDJXSTable::CopyColumns(const CString& vertical, const CString& horizontal) {
  if (!m_pConnect) return nullptr;
  std::unique_ptr<CKT_StorageDataSet> mini(GetMiniDataSet());
  auto cursor = OpenCursor(Sql(kSelectDJXS));
  if (!cursor) return nullptr;
  // An empty table gives a set without rows, not null; null is kept for a missing connection or
  // cursor.
  while (cursor->TableNextRow()) {
    const int row = mini->InsertRow(0);
    CString text;
    cursor->GetAsString(Field::id_Index, text);
    mini->SetAsString(Field::id, row, text);
    cursor->GetAsString(Field::zjfw_Index, text);
    mini->SetAsString(Field::zjfw, row, text);
    // The form columns are read by name, as they differ from call to call. The vertical one comes
    // first in the argument list and goes to szvalue, the horizontal one to spvalue.
    cursor->GetAsString(vertical, text);
    mini->SetAsString(Field::sz_value, row, text);
    cursor->GetAsString(horizontal, text);
    mini->SetAsString(Field::sp_value, row, text);
  }
  return mini.release();
}

CKT_StorageDataSet* CAccessProject_FloorDJXSTable::GetDataSet(const CString& column) {
  return CopyColumns(column, column == Field::qsx ? Field::qsp : column);
}

CKT_StorageDataSet* CAccessProject_FloorDJXSTable::GetQiangData(int vertical) {
  // With the flag set, szvalue comes from qsx and spvalue from qsp; without it, both come from
  // qsp.
  return GetDataSet(vertical ? Field::qsx : Field::qsp);
}

CKT_StorageDataSet* CAccessProject_FloorDJXSTable::GetQtData(int comType) {
  // Only these two codes have columns of their own here; 103, for example, ends in qt.
  if (comType == 101) return GetDataSet(Field::kjl);
  if (comType == 102) return GetDataSet(Field::cl);
  return GetDataSet(Field::qt);
}

// CopyColumns is called directly because GetDataSet(qsx) would fill spvalue from qsp.
CKT_StorageDataSet* CAccessProject_FloorDJXSTable::GetAnZhuData() { return CopyColumns(Field::qsx, Field::qsx); }

CKT_StorageDataSet* CAccessProject_FloorDJXSTable::GetDataSet(int comType, int wallVertical) {
  const int c = comType;
  const int category = c / 100;
  std::unique_ptr<CKT_StorageDataSet> mini;
  // Single codes are tested before the hundreds. If category 2 came first, 203 would get the zhu
  // column instead of qsx, and 202 would lose qt.
  if (c == 104 || c == 107 || c == 113 || InRange(c, 1201, 1209)) {
    mini.reset(GetJcData());
  } else if (c == 109) {
    mini.reset(GetDataSet(Field::kjl));
  } else if (c == 111 || c == 112 || InRange(c, 601, 603)) {
    mini.reset(GetDataSet(Field::qsp));
  } else if (c == 202) {
    mini.reset(GetDataSet(Field::qt));
  } else if (c == 203) {
    mini.reset(GetAnZhuData());
  } else if (category == 2) {
    mini.reset(GetZhuData());
  } else if (category == 3) {
    mini.reset(GetQiangData(wallVertical));
  } else if (category == 4 || category == 11) {
    // Division drops the last two digits, so 405 gives category 4 and 1105 gives 11, and both read
    // the ban column.
    mini.reset(GetBanData());
  } else if (category == 5) {
    mini.reset(GetJcData());
  } else {
    // What is left includes 101 and 102, which GetQtData still sends to kjl and cl, and codes such
    // as 604 that get qt.
    mini.reset(GetQtData(c));
  }
  if (!mini) return nullptr;
  // The select has no order clause, so the row order is settled here; old sort fields are cleared
  // first so that id alone decides.
  mini->ResetSortField();
  mini->AddSortField(Field::id, 1);
  mini->Sort();
  return mini.release();
}

CKT_StorageDataSet* CAccessProject_FloorDJXSTable::GetDataSet_Gj(int comType, int) {
  const int c = comType;
  // These codes must be caught before the rounding below: 141 would round to 140 and get jc, and
  // 199 would round to 190 and give null.
  if (c == 141 || c == 142 || c == 199 || c == 299 || c == 399 || c == 499 || c == 599 || c == 699 || c == 799)
    return GetDataSet(Field::qt);
  // Rounding down to the ten groups the codes: 125 becomes 120 and reads cl, 143 becomes 140 and
  // reads jc.
  switch (c / 10 * 10) {
    case 110:
      return GetDataSet(Field::kjl);
    case 120:
      return GetDataSet(Field::cl);
    case 130:
    case 140:
      return GetJcData();
    case 210:
      return GetZhuData();
    case 220:
    case 240:
    case 610:
    case 620:
    case 710:
      return GetDataSet(Field::qt);
    case 230:
      return GetAnZhuData();
    case 300:
      return GetDataSet(Field::qsp);
    case 400:
      return GetBanData();
    case 510:
    case 520:
    case 530:
    case 540:
    case 550:
    case 560:
    case 570:
    case 580:
      return GetJcData();
    default:
      return nullptr;
  }
}

int CAccessProject_FloorDJXSTable::GetDJXS_Str(int comType, int wallVertical, CString& text) {
  const std::unique_ptr<CKT_StorageDataSet> mini(GetDataSet(comType, wallVertical));
  if (!mini) return 0;
  CString xml;
  if (!mini->SaveDataSetXMLBuf(xml)) return 0;
  text = xml;
  return 1;
}

int CAccessProject_FloorDJXSTable::GetDJXS_Str_Gj(int comType, int unused, CString& text) {
  const std::unique_ptr<CKT_StorageDataSet> mini(GetDataSet_Gj(comType, unused));
  if (!mini) return 0;
  CString xml;
  if (!mini->SaveDataSetXMLBuf(xml)) return 0;
  text = xml;
  return 1;
}

int CAccessProject_FloorDJXSTable::GetDJXS_Buffer(int comType, int wallVertical, void*& buffer, unsigned long& length) {
  const std::unique_ptr<CKT_StorageDataSet> mini(GetDataSet(comType, wallVertical));
  if (!mini) return 0;
  BYTE* bytes = nullptr;
  long size = 0;
  if (!mini->DataSet2Buffer(bytes, size)) return 0;
  // Both outputs are set only after packing has worked, so a 0 leaves them as they were. From here
  // on the caller owns the bytes.
  buffer = bytes;
  length = static_cast<unsigned long>(size);
  return 1;
}

int CAccessProject_FloorDJXSTable::GetDJXS_ZJValue(int, int comType, const CString& diameter, CString& value) {
  const std::unique_ptr<Schema> table(GetDataSet());
  if (!table) return 0;
  const double d = _wtof(diameter);
  for (int row = 1; row <= table->GetRowCount(); ++row) {
    CStringArray bounds;
    KtMfc::Fun::SplitCString(table->GetAsString(Field::zjfw_Index, row), bounds, L'-');
    // A range text that does not split into exactly two parts is skipped, not treated as an error.
    if (bounds.GetSize() != 2) continue;
    // Since both ends count, neighbouring ranges can share a bound: with "6-14" and "14-25", a
    // diameter of 14 takes whichever row comes first in the set.
    if (!(_wtof(bounds[0]) <= d && d <= _wtof(bounds[1]))) continue;
    const CString* column = &Field::qt;
    // Only the hundreds count here, unlike in GetDataSet: 102 rounds to 100 and reads kjl, not cl,
    // and 203 rounds to 200 and reads zhu, not qsx. Unlisted hundreds keep qt.
    switch (comType / 100 * 100) {
      case 100:
        column = &Field::kjl;
        break;
      case 200:
        column = &Field::zhu;
        break;
      case 300:
        column = &Field::qsp;
        break;
      case 400:
      case 1100:
        column = &Field::ban;
        break;
      case 500:
        column = &Field::jc;
        break;
      default:
        break;
    }
    value = table->GetAsString(*column, row);
    return 1;
  }
  return 0;
}

// ---- CProjectFloorDjxsOpr

NDataModelDataSet* CProjectFloorDjxsOpr::GetDataSet(int comType, int wallVertical) {
  CAccessProject_FloorDJXSTable access;
  return access.GetDataSet(comType, wallVertical);
}

int CProjectFloorDjxsOpr::GetDJXS_ZJValue(int unused, int comType, const CString& diameter, CString& value) {
  CAccessProject_FloorDJXSTable access;
  return access.GetDJXS_ZJValue(unused, comType, diameter, value);
}
