/*
 * Keeps the project's layer settings, held in rows keyed by floorid and comtype, in step with a
 * system template, and reads, searches and edits them. Constructing the access object already runs
 * the update against the template, so the other methods work on rows that have been through that
 * step. Most reads open a cursor on a numbered statement from BuildSql, bind its parameters and
 * step it, while the rebuild and the show-size edit load a data set and save it back. Layer name
 * searches take two passes: a broad LIKE in SQL, then an exact comparison against the "|"-joined
 * list. The static functions at the end do each call on a temporary access object.
 */
#include "AccessProject_LayerInfoTable.h"

#include <algorithm>
#include <map>
#include <utility>

#include "AccessProject_FloorTable.h"
#include "AccessSysData_LayerInfoTable.h"
#include "CTiming.h"
#include "FloorTemplateStep.h"
#include "FloorSql.h"
#include "KtMfcFun.h"
#include "SQLConst.h"
#include "UIDataSetSearch.h"
#include "VQComponentManager.h"

// ---- CProject_LayerInfoTable

IMPLEMENT_DYNCREATE(CProject_LayerInfoTable, CSQLDataSet)

// ---- CAccessProject_LayerInfoTable

namespace {
using Field = CProject_LayerInfoTable::CFieldInfo;
using Schema = CProject_LayerInfoTable;
using FloorField = CProject_FloorTable::CFieldInfo;

// Stands for "the current floor" in a floorId argument. It has a meaning only where FloorOrCurrent
// is applied; methods that bind floorId directly would look for a floor with id -1000.
constexpr int kCurrentFloor = -1000;
const wchar_t kTimingGroup[] = L"CAccessProject_LayerInfoTable";

// The current floor is asked for on each call, so the same argument can lead to different rows
// once the user's floor changes.
int FloorOrCurrent(int floorId) {
  return floorId == kCurrentFloor ? CVQComponentManager::Instance()->GetCurFloorID() : floorId;
}

// A LIKE pattern that finds the text anywhere, its own '%', '_' and '\'
// taken literally.
CString ContainsPattern(const CString& text) {
  // The backslash works only together with the escape clause of kSearchLayerName. For example
  // "A_1" becomes "%A\_1%", which no longer matches "AB1"; an empty text becomes "%%", which
  // matches any stored text.
  CString pattern(L'%');
  for (int i = 0; i < text.GetLength(); ++i) {
    const wchar_t ch = text.GetAt(i);
    if (ch == L'%' || ch == L'_' || ch == L'\\') pattern += L'\\';
    pattern += ch;
  }
  pattern += L'%';
  return pattern;
}

// Whether one of the "|"-joined names is the name, without regard to case.
bool ListsLayer(const CString& allLayerNames, const CString& name) {
  // This is the exact half of a name search. With the list "KT_AB|KT_C", a LIKE search for "KT_A"
  // returns the row, but no part equals "KT_A", so the answer here is false.
  CStringArray parts;
  KtMfc::Fun::SplitCString(allLayerNames, parts, CString(SQLConst::Bar));
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
    if (parts[i].GetLength() == name.GetLength() && parts[i].CompareNoCase(name) == 0) return true;
  }
  return false;
}
}  // namespace

// The table update runs fields first, then content, because the content step reads and writes rows
// through those columns. Both results are dropped, so construction completes even when an update
// fails, and callers learn of trouble only from the methods they call next.
CAccessProject_LayerInfoTable::CAccessProject_LayerInfoTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
  TryUpdateTableContent();
}

CAccessProject_LayerInfoTable::~CAccessProject_LayerInfoTable() = default;

// Builds the text for one statement number; an unlisted number gives empty text. The order of the
// parameter marks here fixes the bind positions used by the methods below, so the two must change
// together.
std::wstring CAccessProject_LayerInfoTable::BuildSql(int n) {
  const CString select(SQLConst::Select);
  const CString fromTable = CString(SQLConst::From) + Field::table_name;
  switch (n) {
    case kSelectFloorComType:
      return SelectAllWhereSql<Schema>(Field::floorid + L"=?" + SQLConst::And + Field::comtype + L"=?");
    // Matches the category against comtype divided by ten thousand. With whole-number division,
    // category 3 covers comtypes 30000 to 39999.
    case kSelectLayerByCategory:
      return (select + Field::layer + fromTable + SQLConst::Where + Field::floorid + SQLConst::Equal + SQLConst::Param +
              SQLConst::And + Field::comtype + SQLConst::Slash + SQLConst::TenThousand + SQLConst::Equal +
              SQLConst::Param + SQLConst::Semicolon)
          .str();
    // The callers read this result by position, comtype at 0 and alllayername at 1, so the column
    // order must stay as it is.
    case kSearchLayerName:
      return (select + Field::comtype + SQLConst::Comma + Field::alllayername + fromTable + SQLConst::Where +
              Field::alllayername + SQLConst::Like + SQLConst::Param + L" escape '\\'")
          .str();
    case kSelectLayer:
      return (select + Field::layer + fromTable + SQLConst::Where + Field::floorid + SQLConst::Equal + SQLConst::Param +
              SQLConst::And + Field::comtype + SQLConst::Equal + SQLConst::Param + SQLConst::Semicolon)
          .str();
    case kSelectFloor:
      return SelectAllWhereSql<Schema>(EqualsParam(Field::floorid));
    case kUpdateGJShowInfo:
      return (CString(SQLConst::Update) + Field::table_name + SQLConst::Set + Field::layerinfo + L"=?" +
              SQLConst::Where + Field::floorid + L"=?" + SQLConst::And + Field::comtype + L"=?")
          .str();
    // Neither update names a floor, so one call changes the colour of a comtype on all floors at
    // once. The two statements differ only in the column they set.
    case kUpdateColor:
    case kUpdateShowColor:
      return (CString(SQLConst::Update) + Field::table_name + SQLConst::Set +
              (n == kUpdateColor ? Field::color : Field::showcolor) + SQLConst::Equal + SQLConst::Param +
              SQLConst::Where + Field::comtype + SQLConst::Equal + SQLConst::Param + SQLConst::Semicolon)
          .str();
    default:
      return std::wstring();
  }
}

// Returns 1 at once when the table already matches the template, 0 for any other outcome that
// doesn't ask for a rebuild, and otherwise the result of the rebuild. The rebuild writes the
// template rows followed by one row per floor and template comtype, keeping the stored row where
// there is one. Stored rows whose floor or comtype is gone are dropped.
int CAccessProject_LayerInfoTable::TryUpdateTableContent() {
  CAccessSysData_LayerInfoTable sysTable;
  const floortemplate::Step step = floortemplate::Compare(*this, sysTable);
  if (step != floortemplate::Step::kRebuild) return step == floortemplate::Step::kInStep ? 1 : 0;

  return InTransaction([&] {
    const std::unique_ptr<Schema> table(GetDataSet());
    if (!table) return 0;
    const std::unique_ptr<NDataModelDataSet> tmpl(sysTable.GetDataSet());
    if (!tmpl) return 0;
    // Without the floors the table would lose every floor's rows.
    const std::unique_ptr<NDataModelDataSet> floorRows(CProjectFloorOpr::GetDataSet());
    if (!floorRows) return 0;

    // The stored rows stay in the set until the new ones are built from them.
    const int storedCount = table->GetRowCount();
    // Maps floorid and comtype to a row number in the set. Should a pair occur twice, emplace
    // keeps the first row and ignores later ones.
    std::map<std::pair<int, int>, int> stored;
    for (int r = 1; r <= storedCount; ++r) {
      stored.emplace(
          std::make_pair(table->GetAsInteger(Field::floorid_Idx, r), table->GetAsInteger(Field::comtype_Idx, r)), r);
    }
    const int templateCount = tmpl->GetRowCount();
    // The template rows go in unchanged, behind the stored rows. The count test avoids asking for
    // a copy of the range 1 to 0 when the template is empty.
    if (templateCount > 0 &&
        !tmpl->RowsCopy(1, templateCount, NDataBuffer_Primary, table.get(), 0, NDataBuffer_Primary))
      return 0;
    // New ids follow the largest template id, so none repeats a template row's.
    int nextId = 0;
    // With a largest template id of 12, three template rows and two floors, the floor rows get ids
    // 13 to 18.
    for (int t = 1; t <= templateCount; ++t) nextId = std::max(nextId, tmpl->GetAsInteger(Field::id_Idx, t));

    for (int f = 1; f <= floorRows->GetRowCount(); ++f) {
      const int floorId = floorRows->GetAsInteger(FloorField::id, f);
      for (int t = 1; t <= templateCount; ++t) {
        // A stored row wins over the template row, which is how a project's own colours and
        // settings survive a rebuild. A new floor or a new comtype has no stored row and starts
        // from the template's values.
        const auto found = stored.find(std::make_pair(floorId, tmpl->GetAsInteger(Field::comtype_Idx, t)));
        const bool copied = found != stored.end()
                                ? table->RowsCopy(found->second, found->second, NDataBuffer_Primary, table.get(), 0,
                                                  NDataBuffer_Primary)
                                : tmpl->RowsCopy(t, t, NDataBuffer_Primary, table.get(), 0, NDataBuffer_Primary);
        if (!copied) return 0;
        const int row = table->GetRowCount();
        // The copy brought along the id and floorid of its source, so both are overwritten. The
        // copied row is the last one in the set, which is why its number is the current row count.
        table->SetAsInteger(Field::id_Idx, row, ++nextId);
        table->SetAsInteger(Field::floorid_Idx, row, floorId);
      }
    }
    // Deleting from the highest number down keeps the remaining stored rows at their numbers, and
    // it must wait until here because the copies above read those rows. Nothing is written to the
    // database before the save that follows, so an earlier return of 0 leaves the stored table as
    // it was.
    for (int r = storedCount; r >= 1; --r) table->DeleteRow(r);
    return SaveDataSet(table.get());
  });
}

CProject_LayerInfoTable* CAccessProject_LayerInfoTable::GetDataSet() { return GetDataSetBySelect<Schema>(); }

int CAccessProject_LayerInfoTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

int CAccessProject_LayerInfoTable::GetRowCount(int& rowCount) {
  if (!m_pConnect) return 0;
  return m_pConnect->GetTable_RowCount(Field::table_name, rowCount) ? 1 : 0;
}

// The maximum is preset to 0 and the query's own result is ignored, so a connected caller gets 1
// even when no value could be read.
int CAccessProject_LayerInfoTable::GetTable_MaxID(int& maxId) {
  if (!m_pConnect) return 0;
  maxId = 0;
  m_pConnect->GetTable_ColMaxValue(Field::id, Field::table_name, maxId);
  return 1;
}

CProject_LayerInfoTable* CAccessProject_LayerInfoTable::GetFloorID_DataSet(int floorId) {
  CString where;
  where.Format(L"%s=%d", Field::floorid, floorId);
  return GetDataSetBySelect<Schema>(where);
}

// The cursor comes back bound but not yet stepped; callers must call TableNextRow before reading a
// column. It is null when the statement cannot be opened, which is distinct from a cursor without
// rows.
std::unique_ptr<CKTSQLTableCtrl> CAccessProject_LayerInfoTable::OpenFloorComType(int floorId, int comType) {
  auto cursor = OpenCursor(Sql(kSelectFloorComType));
  if (!cursor) return nullptr;
  cursor->BindAsInterger(1, floorId);
  cursor->BindAsInterger(2, comType);
  return cursor;
}

int CAccessProject_LayerInfoTable::GetTableCtrl_FloorComType(int floorId, int comType, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenFloorComType(floorId, comType);
  if (!cursor) return 0;
  // Ownership passes to the caller, who must delete the cursor. On failure the pointer is left as
  // it was.
  tableCtrl = cursor.release();
  return 1;
}

int CAccessProject_LayerInfoTable::GetTableCtrl_FloorID(int floorId, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectFloor));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  tableCtrl = cursor.release();
  return 1;
}

// Returns 0 with all outputs untouched when the row is missing. Once a row is found the answer is
// 1, whatever the single column reads report.
int CAccessProject_LayerInfoTable::GetLayerInfo(int comType, CString& layer, int& color, int& gjShowInfo,
                                                CString& allLayerName, int& controlMode, int floorId) {
  auto cursor = OpenFloorComType(FloorOrCurrent(floorId), comType);
  if (!cursor || !cursor->TableNextRow()) return 0;
  cursor->GetAsString(Field::layer, layer);
  cursor->GetAsInterger(Field::color, color);
  cursor->GetAsInterger(Field::layerinfo, gjShowInfo);
  cursor->GetAsString(Field::alllayername, allLayerName);
  cursor->GetAsInterger(Field::controlmode, controlMode);
  return 1;
}

int CAccessProject_LayerInfoTable::GetLayerName(int comType, CString& layer, int floorId) {
  auto cursor = OpenCursor(Sql(kSelectLayer));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, FloorOrCurrent(floorId));
  cursor->BindAsInterger(2, comType);
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsString(0, layer) ? 1 : 0;
}

// Appends to the array without emptying it and keeps repeated layer names. The answer is 1 even
// when no row matches, so 0 means only that the statement could not be opened.
int CAccessProject_LayerInfoTable::GetLayerNameDL(int floorId, int category, CStringArray& layers) {
  auto cursor = OpenCursor(Sql(kSelectLayerByCategory));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, floorId);
  cursor->BindAsInterger(2, category);
  while (cursor->TableNextRow()) {
    CString layer;
    cursor->GetAsString(0, layer);
    layers.Add(layer);
  }
  return 1;
}

int CAccessProject_LayerInfoTable::Get3DLayerName(int comType, CString& layer) {
  // Without a project there is no layer to name, not even the bare "3D".
  if (!m_pConnect || comType <= 0 || comType % 100 == 0) return 0;
  // The lookup's result is deliberately unused: a comtype without a row leaves the name empty and
  // yields just "3D", while a layer "KT_A" yields "KT_A3D". Comtypes such as 200, being multiples
  // of 100, were already turned away above.
  CString name;
  GetLayerName(comType, name, kCurrentFloor);
  layer = name + L"3D";
  return 1;
}

// Answers 1 even when there is no row, leaving the setting untouched, so a caller should give it a
// default beforehand.
int CAccessProject_LayerInfoTable::GetGJShowInfo(int comType, int& setting, int floorId) {
  CTiming timing(L"CAccessProject_LayerInfoTable::GetGJShowInfo", true, kTimingGroup, false);
  auto cursor = OpenFloorComType(FloorOrCurrent(floorId), comType);
  if (!cursor) return 0;
  if (cursor->TableNextRow()) cursor->GetAsInterger(Field::layerinfo, setting);
  return 1;
}

int CAccessProject_LayerInfoTable::SetGJShowInfo(int comType, int setting, int floorId) {
  CTiming timing(L"CAccessProject_LayerInfoTable::SetGJShowInfo", true, kTimingGroup, false);
  auto cursor = OpenCursor(Sql(kUpdateGJShowInfo));
  if (!cursor) return 0;
  // The bind order follows the statement text, new value first and then the two keys, not the
  // order of this method's arguments.
  cursor->BindAsInterger(1, setting);
  cursor->BindAsInterger(2, FloorOrCurrent(floorId));
  cursor->BindAsInterger(3, comType);
  return cursor->Update();
}

// Reads the color column, while the 3D variants go through GetShowColor and read showcolor. The
// floor id is bound as given here, so the current-floor value is not translated.
int CAccessProject_LayerInfoTable::Get2DColor(int comType, int floorId, int& color) {
  auto cursor = OpenFloorComType(floorId, comType);
  if (!cursor || !cursor->TableNextRow()) return 0;
  return cursor->GetAsInterger(Field::color, color) ? 1 : 0;
}

int CAccessProject_LayerInfoTable::GetShowColor(int comType, int& color, int floorId) {
  auto cursor = OpenFloorComType(FloorOrCurrent(floorId), comType);
  if (!cursor || !cursor->TableNextRow()) return 0;
  return cursor->GetAsInterger(Field::showcolor, color) ? 1 : 0;
}

int CAccessProject_LayerInfoTable::Get3DColor(int comType, int floorId, int& color) {
  return GetShowColor(comType, color, floorId);
}

// Derives the comtype and floor from the component itself; if either is unknown to the manager,
// the result is 0 and the colour stays untouched.
int CAccessProject_LayerInfoTable::Get3DColor(int comId, int& color) {
  CVQComponentManager* manager = CVQComponentManager::Instance();
  int comType = 0;
  int floorId = 0;
  if (!manager->GetComType(comId, comType) || !manager->GetFloorId(comId, floorId)) return 0;
  return GetShowColor(comType, color, floorId);
}

int CAccessProject_LayerInfoTable::UpdateColor_ComType(int comType, int color) {
  auto cursor = OpenCursor(Sql(kUpdateColor));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, color);
  cursor->BindAsInterger(2, comType);
  return cursor->Update();
}

int CAccessProject_LayerInfoTable::UpdateShowColor_ComType(int comType, int color) {
  auto cursor = OpenCursor(Sql(kUpdateShowColor));
  if (!cursor) return 0;
  cursor->BindAsInterger(1, color);
  cursor->BindAsInterger(2, comType);
  return cursor->Update();
}

void CAccessProject_LayerInfoTable::SetLayerColor(int comType, int color) { UpdateColor_ComType(comType, color); }

void CAccessProject_LayerInfoTable::SetLayerShowColor(int comType, int color) {
  UpdateShowColor_ComType(comType, color);
}

void CAccessProject_LayerInfoTable::SetLayerColor(NDataModelDataSet* colors) {
  if (!colors) return;
  // The updates run as one transaction, and the first one that returns 0 ends the loop and reports
  // failure to it. The outcome doesn't reach the caller, since the method returns nothing.
  InTransaction([&] {
    for (int r = 1; r <= colors->GetRowCount(); ++r) {
      if (!UpdateColor_ComType(colors->GetAsInteger(Field::comtype, r), colors->GetAsInteger(Field::color, r)))
        return 0;
    }
    return 1;
  });
}

// Without a connection the array keeps its old content; past that check it is emptied, so a failed
// open leaves it empty. Only comtypes with a non-zero showsize are collected.
int CAccessProject_LayerInfoTable::GetComTypeShowSizeArr(int floorId, CArray<int, int&>& comTypes) {
  if (!m_pConnect) return 0;
  comTypes.RemoveAll();
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_FloorID(floorId, raw)) return 0;
  // Takes over the released cursor at once, so it is freed on every way out of the method.
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  while (cursor->TableNextRow()) {
    int showSize = 0;
    cursor->GetAsInterger(Field::showsize, showSize);
    if (showSize == 0) continue;
    int comType = 0;
    cursor->GetAsInterger(Field::comtype, comType);
    comTypes.Add(comType);
  }
  return 1;
}

int CAccessProject_LayerInfoTable::SetComTypeShowSize(int floorId, int comType, int flag) {
  const std::unique_ptr<Schema> rows(GetFloorID_DataSet(floorId));
  if (!rows) return 0;
  // The search starts at row 1, and a result below 1 means the comtype has no row on this floor;
  // nothing is saved then.
  const int row = UIFunction::FindInt_DataSet(rows.get(), Field::comtype, comType, 1);
  if (row < 1) return 0;
  rows->SetAsInteger(Field::showsize_Idx, row, flag ? 1 : 0);
  return SaveDataSet(rows.get());
}

// Returns candidates only: a row also matches when the name is just part of a longer layer name.
// Callers must confirm each row with ListsLayer.
std::unique_ptr<CKTSQLTableCtrl> CAccessProject_LayerInfoTable::SearchLayerName(const CString& name) {
  auto cursor = OpenCursor(Sql(kSearchLayerName));
  if (!cursor) return nullptr;
  cursor->BindAsString(1, ContainsPattern(name));
  return cursor;
}

// Decides in stages whether a layer name is known: fixed names first, then the table. A name
// without "KT_" anywhere in it, in exactly that case, is settled by the three fixed names and
// never reaches the database.
int CAccessProject_LayerInfoTable::CheckLayer(const CString& name) {
  if (name.Find(L"KT_") < 0) {
    return name.CompareNoCase(L"LIANGZZ") == 0 || name.CompareNoCase(L"AmLayer") == 0 ||
                   name.CompareNoCase(L"tempLayerName") == 0
               ? 1
               : 0;
  }
  if (name.CompareNoCase(L"KT_跨层构件子体") == 0 || name == L"KT_3DENT") return 1;
  if (!m_pConnect) return 0;
  CString key = name;
  auto cursor = SearchLayerName(key);
  if (!cursor) return 0;
  bool onRow = cursor->TableNextRow() != 0;
  // The shortened search runs only if the full name matched no row at all. From then on the
  // shortened key is also what the lists are compared with, so "KT_梁-1" is accepted when "KT_梁" is
  // listed.
  if (!onRow) {
    // A name such as "KT_梁-1" is looked up without its last two characters.
    key = name.Left(std::max(0, name.GetLength() - 2));
    cursor = SearchLayerName(key);
    if (!cursor) return 0;
    onRow = cursor->TableNextRow() != 0;
  }
  // The cursor already stands on its first row, so the loop tests that row before stepping;
  // stepping first would skip it.
  for (; onRow; onRow = cursor->TableNextRow() != 0) {
    CString allLayerNames;
    cursor->GetAsString(1, allLayerNames);
    if (ListsLayer(allLayerNames, key)) return 1;
  }
  return 0;
}

// Unlike CheckLayer, it looks up the name only as given, without the shortened second try. The
// first row that lists the name supplies the comtype, and info is left untouched when none does.
// The stored name keeps the caller's spelling, which may differ in case from the table's.
int CAccessProject_LayerInfoTable::GetLayerInfo(CString name, CLayerInfo& info) {
  CTiming timing(L"CAccessProject_LayerInfoTable::GetLayerInfo", true, kTimingGroup, false);
  auto cursor = SearchLayerName(name);
  if (!cursor) return 0;
  while (cursor->TableNextRow()) {
    CString allLayerNames;
    cursor->GetAsString(1, allLayerNames);
    if (!ListsLayer(allLayerNames, name)) continue;
    int comType = 0;
    cursor->GetAsInterger(0, comType);
    info.m_nComType = comType;
    info.m_strLayerName = name;
    return 1;
  }
  return 0;
}

// ---- CProjectLayerInfoOpr

namespace {
using Access = CAccessProject_LayerInfoTable;
}  // namespace

// As in the functions below, the temporary object lives for this one statement, so each call
// repeats the constructor's check against the template. For many colours, the data set form of
// SetLayerColor does that once instead of once per row.
int CProjectLayerInfoOpr::GetGJShowInfo(int comType, int& setting, int floorId) {
  return Access().GetGJShowInfo(comType, setting, floorId);
}

int CProjectLayerInfoOpr::GetLayerName(int comType, CString& layer, int floorId) {
  return Access().GetLayerName(comType, layer, floorId);
}

int CProjectLayerInfoOpr::GetLayerInfo(CString name, CAccessProject_LayerInfoTable::CLayerInfo& info) {
  return Access().GetLayerInfo(name, info);
}

int CProjectLayerInfoOpr::Get3DLayerName(int comType, CString& layer) {
  return Access().Get3DLayerName(comType, layer);
}

int CProjectLayerInfoOpr::CheckLayer(const CString& name) { return Access().CheckLayer(name); }

void CProjectLayerInfoOpr::SetLayerColor(NDataModelDataSet* colors) { Access().SetLayerColor(colors); }

void CProjectLayerInfoOpr::SetLayerColor(int comType, int color) { Access().SetLayerColor(comType, color); }

void CProjectLayerInfoOpr::SetLayerShowColor(int comType, int color) { Access().SetLayerShowColor(comType, color); }
