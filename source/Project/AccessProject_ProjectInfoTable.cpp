/*
 * Turns rows of "projectinfo" into typed project settings and writes changed values back. A typed
 * getter goes through a small template, which looks up the key in a table fixed at compile time
 * and then calls the generic key access, where a cached statement is opened, bound and stepped.
 * Plain setters take the same path to a single update of parmvalue. The library and rule choices
 * are the exception: they are edited together in a loaded data set and saved at once. The static
 * facade makes a temporary accessor for each call, so no state passes from one call to the next.
 */
#include "AccessProject_ProjectInfoTable.h"

#include <cstddef>
#include <memory>

#include "KtSpecialDataSetOpr.h"
#include "NDataModelDataSet.h"
#include "SQLConst.h"
#include "UIDataSetSearch.h"
#include "WinCrt.h"

// ---- CProject_ProjectInfoTable

IMPLEMENT_DYNAMIC(CProject_ProjectInfoTable, CSQLDataSet)

namespace {
using InfoField = CProject_ProjectInfoTable::CFieldInfo;
using Access = CAccessProject_ProjectInfoTable;
}  // namespace

// ---- the named settings
//
// One table gives every setting the library names its key and the shape of
// its row; the typed operations below are one line each over it. A missing
// row reads as its shape's default: empty text for a text getter, 0 with the
// outputs untouched for the others, and "not set" for a flag.

namespace {

// The shape decides which two columns a pair read returns and in which order. It is part of a
// constant table, so asking for a pair or a flag from a setting of the wrong shape stops the build
// instead of failing at run time.
enum class Shape {
  Value,      // parmvalue alone
  NamePair,   // disparmname, then parmvalue
  CheckPair,  // parmvalue, then checkreg
  ListPair,   // parmvalue, then listdata
  Flag,       // parmvalue compared with the flag text
};

// clang-format off
enum Setting : std::size_t {
  // Each enumerator is also the index of its row in kSettings, so a new one needs its row at the
  // same position there. SettingCount must stay last, because its value is the number of settings.
  // The names need not equal the keys: Qbg stands for "qbg" and GJMode for "GangJinMode".
  GCMC, BZRQ, ColorOfLockGj, InvisibleColumns, ColorOfAxis, CalRuleOfDE, CalRuleOfQD, QDName, DEName, CGSZ,
  MCL, CCL, LDMCL, JCCL, NQZSCL, WQZSCL, ZMZSCL, TPZSCL, ZJCCL, ZMCL, DNQCL, WQCL, NQCL, SDCCL, ZDCCL, XDCCL, MBLX,
  LGCL, TBHYQ, TRLB, KWTFS, WTFS, YTJL,
  Qbg, Zbg, Lbg, Bbg, Cd, Tj, Mj, Zl, DXSW, SWSJDPBG, ZRSJDPBG, LISTMODE, DXSWMode,
  GJMode, QDMode, ZMFS, TJJZCG, SettingCount,
};
// clang-format on

struct SettingRow {
  Setting setting;
  const wchar_t* key;
  Shape shape;
  const wchar_t* flagText;  // Flag: the one text that sets the flag
};

// The key text must match parmname in the database, so changing one here makes existing projects
// read as if that row were missing. The flag text is null except for the four Flag rows, where
// Flag compares against it.
constexpr SettingRow kSettings[] = {
    {GCMC, L"GCMC", Shape::Value, nullptr},
    {BZRQ, L"BZRQ", Shape::Value, nullptr},
    {ColorOfLockGj, L"ColorOfLockGj", Shape::Value, nullptr},
    {InvisibleColumns, L"InvisibleColumns", Shape::Value, nullptr},
    {ColorOfAxis, L"ColorOfAxis", Shape::Value, nullptr},
    {CalRuleOfDE, L"CalRuleOfDE", Shape::ListPair, nullptr},
    {CalRuleOfQD, L"CalRuleOfQD", Shape::ListPair, nullptr},
    {QDName, L"QDName", Shape::Value, nullptr},
    {DEName, L"DEName", Shape::ListPair, nullptr},
    {CGSZ, L"CGSZ", Shape::Value, nullptr},
    {MCL, L"MCL", Shape::Value, nullptr},
    {CCL, L"CCL", Shape::Value, nullptr},
    {LDMCL, L"LDMCL", Shape::Value, nullptr},
    {JCCL, L"JCCL", Shape::Value, nullptr},
    {NQZSCL, L"NQZSCL", Shape::Value, nullptr},
    {WQZSCL, L"WQZSCL", Shape::Value, nullptr},
    {ZMZSCL, L"ZMZSCL", Shape::Value, nullptr},
    {TPZSCL, L"TPZSCL", Shape::Value, nullptr},
    {ZJCCL, L"ZJCCL", Shape::Value, nullptr},
    {ZMCL, L"ZMCL", Shape::Value, nullptr},
    {DNQCL, L"DNQCL", Shape::Value, nullptr},
    {WQCL, L"WQCL", Shape::Value, nullptr},
    {NQCL, L"NQCL", Shape::Value, nullptr},
    {SDCCL, L"SDCCL", Shape::Value, nullptr},
    {ZDCCL, L"ZDCCL", Shape::Value, nullptr},
    {XDCCL, L"XDCCL", Shape::Value, nullptr},
    {MBLX, L"MBLX", Shape::Value, nullptr},
    {LGCL, L"LGCL", Shape::Value, nullptr},
    {TBHYQ, L"TBHYQ", Shape::Value, nullptr},
    {TRLB, L"TRLB", Shape::Value, nullptr},
    {KWTFS, L"KWTFS", Shape::Value, nullptr},
    {WTFS, L"WTFS", Shape::Value, nullptr},
    {YTJL, L"YTJL", Shape::Value, nullptr},
    {Qbg, L"qbg", Shape::NamePair, nullptr},
    {Zbg, L"zbg", Shape::NamePair, nullptr},
    {Lbg, L"lbg", Shape::NamePair, nullptr},
    {Bbg, L"bbg", Shape::NamePair, nullptr},
    {Cd, L"cd", Shape::NamePair, nullptr},
    {Tj, L"tj", Shape::NamePair, nullptr},
    {Mj, L"mj", Shape::NamePair, nullptr},
    {Zl, L"zl", Shape::NamePair, nullptr},
    {DXSW, L"DXSW", Shape::CheckPair, nullptr},
    {SWSJDPBG, L"SWSJDPBG", Shape::CheckPair, nullptr},
    {ZRSJDPBG, L"ZRSJDPBG", Shape::CheckPair, nullptr},
    {LISTMODE, L"LISTMODE", Shape::ListPair, nullptr},
    {DXSWMode, L"DXSWMode", Shape::ListPair, nullptr},
    {GJMode, L"GangJinMode", Shape::Flag, L"1"},
    {QDMode, L"QDMode", Shape::Flag, L"0"},
    {ZMFS, L"ZMFS", Shape::Flag, L"按构件顶标高"},
    {TJJZCG, L"TJJZCG", Shape::Flag, L"1"},
};

// Guards the lookup by index: if two rows were swapped, a getter would silently read another
// setting's key. The loop finds a row out of place. With a row too few it reads past the array,
// which is not allowed in a constant expression and so also stops the build. The size comparison
// after the loop catches a row too many.
constexpr bool TableInOrder() {
  for (std::size_t i = 0; i < SettingCount; ++i) {
    if (kSettings[i].setting != i) return false;
  }
  return sizeof(kSettings) / sizeof(kSettings[0]) == SettingCount;
}
static_assert(TableInOrder(), "one row per setting, in the order of the enumeration");

// Indexes without a range check, so SettingCount itself must not be passed.
constexpr const wchar_t* Key(Setting s) { return kSettings[s].key; }

// Every row has a value, so any setting reads by its value.
template <Setting s>
CString Text(Access& access) {
  // The read assigns this text only when it finds a row, so a missing row or a statement that
  // cannot be opened leaves it empty. The result is dropped, and the caller cannot tell a missing
  // row from a stored empty value.
  CString value;
  access.GetProjectInfo_ParmValue(Key(s), value);
  return value;
}

// Unlike Text, this passes the read's result on, so a caller can tell a missing row (0) from an
// empty value (1).
template <Setting s>
int Value(Access& access, CString& value) {
  return access.GetProjectInfo_ParmValue(Key(s), value);
}

// The two texts of the setting's first row, in the order of its shape.
template <Setting s>
int Pair(Access& access, CString& first, CString& second) {
  // The shape is a constant of the setting, so the columns are fixed by the template argument. Qbg
  // gives disparmname and parmvalue, DXSW gives parmvalue and checkreg, and LISTMODE gives
  // parmvalue and listdata.
  constexpr Shape shape = kSettings[s].shape;
  static_assert(shape == Shape::NamePair || shape == Shape::CheckPair || shape == Shape::ListPair,
                "a pair read needs a pair setting");
  const CString& firstColumn = shape == Shape::NamePair ? InfoField::disparmname : InfoField::parmvalue;
  const CString& secondColumn = shape == Shape::NamePair    ? InfoField::parmvalue
                                : shape == Shape::CheckPair ? InfoField::checkreg
                                                            : InfoField::listdata;
  // The key lookup hands over a cursor that the caller must delete. It comes back as a raw pointer
  // and goes into the unique_ptr at once, so every later return frees it.
  CKTSQLTableCtrl* raw = nullptr;
  if (!access.GetTableCtrl_ParmName(Key(s), raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  // A new cursor stands before its first row, so this step is needed before reading a column. It
  // also comes before both assignments, which keeps the two outputs untouched when the key has no
  // row.
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsString(firstColumn, first);
  cursor->GetAsString(secondColumn, second);
  return 1;
}

// 1 with whether the value is exactly the flag text; 0 without the row.
template <Setting s>
int Flag(Access& access, bool& set) {
  // Without this check a setting with a null flag text could reach the comparison below.
  static_assert(kSettings[s].shape == Shape::Flag, "a flag read needs a flag setting");
  CString value;
  if (!access.GetProjectInfo_ParmValue(Key(s), value)) return 0;
  // The match is on the whole text, so for a flag text of "1" the values "01", "1 " and the empty
  // text all give false. The result is still 1 then, because the row exists.
  set = value == kSettings[s].flagText;
  return 1;
}

// Accepts a setting of any shape but changes parmvalue alone. Writing Qbg keeps its disparmname,
// and writing LISTMODE keeps its listdata.
template <Setting s>
int Write(Access& access, const CString& value) {
  return access.SetProjectInfo_ParmValue(Key(s), value);
}

}  // namespace

// ---- CAccessProject_ProjectInfoTable: generic key access

const int CAccessProject_ProjectInfoTable::nParmType_Tfdy = -5;
// These codes are values of parmtype. GetGctzDataSet selects exactly these three groups, so a new
// feature group must be added there as well.
const int CAccessProject_ProjectInfoTable::nParmType_Clsz = -6;
const int CAccessProject_ProjectInfoTable::nParmType_Zmsz = -7;
const double CAccessProject_ProjectInfoTable::dSnbg_Init = -10000;

// The connection is set first because the cursors and data sets of this object work on the project
// database through it. The virtual call that follows runs this class's own version even when a
// derived object is being built.
CAccessProject_ProjectInfoTable::CAccessProject_ProjectInfoTable() {
  m_pConnect = Connection(CKtDataBase::DB_Project);
  TryUpdateTableField();
}

CAccessProject_ProjectInfoTable::~CAccessProject_ProjectInfoTable() = default;

// Gives the text for a statement number. The two key statements are short and name only the
// columns they need, while the select by key lists the whole schema so that its readers can pick
// columns by name.
std::wstring CAccessProject_ProjectInfoTable::BuildSql(int n) {
  switch (n) {
    // The new value is the first marker and the key the second. SetProjectInfo_ParmValue binds in
    // this order; if only one side were swapped, the update would look for a row named after the
    // value.
    case kKeyWrite:
      return (CString(SQLConst::Update) + InfoField::table_name + SQLConst::Set + InfoField::parmvalue + L"=?" +
              SQLConst::Where + InfoField::parmname + L"=?")
          .str();
    case kKeyRead:
      return (CString(SQLConst::Select) + InfoField::parmvalue + SQLConst::From + InfoField::table_name +
              SQLConst::Where + InfoField::parmname + L"=?")
          .str();
    case kSelectByKey: {
      // The schema object holds no rows and serves only to describe the table. Its columns are
      // declared before the select is built from them, so a column added to the column list also
      // appears in this statement. The condition becomes "parmname=?", with the key bound later.
      CProject_ProjectInfoTable schema;
      schema.InitFieldStr();
      CString where;
      where.Format(L"%s=?", InfoField::parmname);
      schema.SetWhere(where);
      std::wstring sql;
      CConnect_sqlite::BuildSQL(CKTSQLBaseCtrl::SQLType_Select, &schema, sql);
      return sql;
    }
    default:
      return std::wstring();
  }
}

int CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValue(const CString& key, CString& value) {
  auto cursor = OpenCursor(Sql(kKeyRead));
  if (!cursor) return 0;
  cursor->BindAsString(1, key);
  // The key is not unique, so this takes whichever row comes first; the statement sets no order.
  // The value is assigned only after this step succeeds.
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsString(0, value);
  return 1;
}

// Needs the select by key instead of the short key read, because that one returns parmvalue alone.
// Both columns are read by name, so their position in the schema does not matter.
int CAccessProject_ProjectInfoTable::GetProjectInfo_ParmValueList(const CString& key, CString& value, CString& list) {
  CKTSQLTableCtrl* raw = nullptr;
  if (!GetTableCtrl_ParmName(key, raw)) return 0;
  const std::unique_ptr<CKTSQLTableCtrl> cursor(raw);
  if (!cursor->TableNextRow()) return 0;
  cursor->GetAsString(InfoField::parmvalue, value);
  cursor->GetAsString(InfoField::listdata, list);
  return 1;
}

int CAccessProject_ProjectInfoTable::GetTableCtrl_ParmName(const CString& key, CKTSQLTableCtrl*& tableCtrl) {
  auto cursor = OpenCursor(Sql(kSelectByKey));
  if (!cursor) return 0;
  cursor->BindAsString(1, key);
  // Ownership leaves the local pointer here, and the caller must delete the cursor. It is bound
  // but not stepped, so the caller calls TableNextRow before reading. A result of 1 therefore
  // means only that the statement opened, not that the key has a row. On failure the output
  // pointer is not assigned.
  tableCtrl = cursor.release();
  return 1;
}

// Passes on what Update returns without reducing it to 0 or 1.
int CAccessProject_ProjectInfoTable::SetProjectInfo_ParmValue(const CString& key, const CString& value) {
  auto cursor = OpenCursor(Sql(kKeyWrite));
  if (!cursor) return 0;
  cursor->BindAsString(1, value);
  cursor->BindAsString(2, key);
  return cursor->Update();
}

CSQLDataSet* CAccessProject_ProjectInfoTable::GetDataSet() { return GetDataSetBySelect<CProject_ProjectInfoTable>(); }

// The condition also carries the ordering. For the single group 1 it reads "parmtype in (1)"
// followed by an order by id. Null comes back without a connection, so callers must test the
// pointer before using it.
CSQLDataSet* CAccessProject_ProjectInfoTable::GetDataSet(const CUIntArray& parmTypes) {
  if (!m_pConnect) return nullptr;
  CString where;
  where.Format(L"%s in (%s) %s%s;", InfoField::parmtype, GetIDArrStr(parmTypes), SQLConst::OrderBy, InfoField::id);
  return GetDataSetBySelect<CProject_ProjectInfoTable>(where);
}

CSQLDataSet* CAccessProject_ProjectInfoTable::GetGcxxDataSet() {
  CUIntArray parmTypes;
  parmTypes.Add(1);
  return GetDataSet(parmTypes);
}

CSQLDataSet* CAccessProject_ProjectInfoTable::GetGctzDataSet() {
  CUIntArray parmTypes;
  // The array holds unsigned numbers, so the negative codes are cast. With a 32-bit UINT, -5 is
  // stored as 4294967291, which has the same bits.
  for (int code : {nParmType_Tfdy, nParmType_Clsz, nParmType_Zmsz}) parmTypes.Add(static_cast<UINT>(code));
  return GetDataSet(parmTypes);
}

int CAccessProject_ProjectInfoTable::SaveDataSet(CSQLDataSet* dataSet) { return SaveSQLDataSet(dataSet); }

// ---- settings read by their value alone

CString CAccessProject_ProjectInfoTable::GetProjectName() { return Text<GCMC>(*this); }
CString CAccessProject_ProjectInfoTable::GetColorOfLockGj() { return Text<ColorOfLockGj>(*this); }
CString CAccessProject_ProjectInfoTable::GetInvisibleColumns() { return Text<InvisibleColumns>(*this); }
int CAccessProject_ProjectInfoTable::GetColorOfAxis(CString& value) { return Value<ColorOfAxis>(*this, value); }
// The setting is a CheckPair, yet only its value is wanted here. GetSwsjdpbg reads the same row
// together with checkreg.
int CAccessProject_ProjectInfoTable::GetProjectSWSJDPBG(CString& value) { return Value<SWSJDPBG>(*this, value); }
int CAccessProject_ProjectInfoTable::GetProjectDERuleFileName(CString& value) {
  return Value<CalRuleOfDE>(*this, value);
}
int CAccessProject_ProjectInfoTable::GetProjectQDRuleFileName(CString& value) {
  return Value<CalRuleOfQD>(*this, value);
}
int CAccessProject_ProjectInfoTable::GetProjectQDBaseName(CString& value) { return Value<QDName>(*this, value); }
// Reads the name without the list stored in the same row; GetDefaultValueOfQDDE returns both.
int CAccessProject_ProjectInfoTable::GetProjectDEBaseName(CString& value) { return Value<DEName>(*this, value); }
int CAccessProject_ProjectInfoTable::GetCgsz(CString& value) { return Value<CGSZ>(*this, value); }

// From here to GetYTJL each getter returns the stored text as it is, with no number conversion and
// no trimming. Empty text means either a missing row or an empty value.
CString CAccessProject_ProjectInfoTable::GetMCL() { return Text<MCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetCCL() { return Text<CCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetLDMCL() { return Text<LDMCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetJCCL() { return Text<JCCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetNQZSCL() { return Text<NQZSCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetWQZSCL() { return Text<WQZSCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetZMZSCL() { return Text<ZMZSCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetTPZSCL() { return Text<TPZSCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetZJCCL() { return Text<ZJCCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetZMCL() { return Text<ZMCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetDNQCL() { return Text<DNQCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetWQCL() { return Text<WQCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetNQCL() { return Text<NQCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetSDCCL() { return Text<SDCCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetZDCCL() { return Text<ZDCCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetXDCCL() { return Text<XDCCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetMBLX() { return Text<MBLX>(*this); }
CString CAccessProject_ProjectInfoTable::GetLGCL() { return Text<LGCL>(*this); }
CString CAccessProject_ProjectInfoTable::GetTBHYQ() { return Text<TBHYQ>(*this); }
CString CAccessProject_ProjectInfoTable::GetTRLB() { return Text<TRLB>(*this); }
CString CAccessProject_ProjectInfoTable::GetKWTFS() { return Text<KWTFS>(*this); }
CString CAccessProject_ProjectInfoTable::GetWTFS() { return Text<WTFS>(*this); }
CString CAccessProject_ProjectInfoTable::GetYTJL() { return Text<YTJL>(*this); }

// ---- settings read as two texts

int CAccessProject_ProjectInfoTable::GetQbg(CString& name, CString& value) { return Pair<Qbg>(*this, name, value); }
// The argument order must agree with the shape in kSettings. Both outputs are CString, so the
// compiler would not notice a name and a value that changed places.
int CAccessProject_ProjectInfoTable::GetZbg(CString& name, CString& value) { return Pair<Zbg>(*this, name, value); }
int CAccessProject_ProjectInfoTable::GetLbg(CString& name, CString& value) { return Pair<Lbg>(*this, name, value); }
int CAccessProject_ProjectInfoTable::GetBbg(CString& name, CString& value) { return Pair<Bbg>(*this, name, value); }
int CAccessProject_ProjectInfoTable::GetCd(CString& name, CString& value) { return Pair<Cd>(*this, name, value); }
int CAccessProject_ProjectInfoTable::GetTj(CString& name, CString& value) { return Pair<Tj>(*this, name, value); }
int CAccessProject_ProjectInfoTable::GetMj(CString& name, CString& value) { return Pair<Mj>(*this, name, value); }
int CAccessProject_ProjectInfoTable::GetZl(CString& name, CString& value) { return Pair<Zl>(*this, name, value); }
// The value comes first from here on, unlike the display-name pairs above.
int CAccessProject_ProjectInfoTable::GetDxsw(CString& value, CString& checkReg) {
  return Pair<DXSW>(*this, value, checkReg);
}
int CAccessProject_ProjectInfoTable::GetSwsjdpbg(CString& value, CString& checkReg) {
  return Pair<SWSJDPBG>(*this, value, checkReg);
}
int CAccessProject_ProjectInfoTable::GetZrsjdpbg(CString& value, CString& checkReg) {
  return Pair<ZRSJDPBG>(*this, value, checkReg);
}
int CAccessProject_ProjectInfoTable::GetListMode(CString& value, CString& list) {
  return Pair<LISTMODE>(*this, value, list);
}
int CAccessProject_ProjectInfoTable::GetDxswMode(CString& value, CString& list) {
  return Pair<DXSWMode>(*this, value, list);
}

int CAccessProject_ProjectInfoTable::SetQbg(const CString& value) { return Write<Qbg>(*this, value); }
// These setters need an existing row. For a missing key the update matches nothing and no row is
// added, so a later read still gives the default.
int CAccessProject_ProjectInfoTable::SetZbg(const CString& value) { return Write<Zbg>(*this, value); }
int CAccessProject_ProjectInfoTable::SetLbg(CString value) { return Write<Lbg>(*this, value); }
int CAccessProject_ProjectInfoTable::SetBbg(CString value) { return Write<Bbg>(*this, value); }
int CAccessProject_ProjectInfoTable::SetCd(CString value) { return Write<Cd>(*this, value); }
int CAccessProject_ProjectInfoTable::SetTj(CString value) { return Write<Tj>(*this, value); }
int CAccessProject_ProjectInfoTable::SetMj(CString value) { return Write<Mj>(*this, value); }
int CAccessProject_ProjectInfoTable::SetZl(CString value) { return Write<Zl>(*this, value); }
int CAccessProject_ProjectInfoTable::SetDxsw(CString value) { return Write<DXSW>(*this, value); }
int CAccessProject_ProjectInfoTable::SetSwsjdpbg(CString value) { return Write<SWSJDPBG>(*this, value); }
int CAccessProject_ProjectInfoTable::SetZrsjdpbg(CString value) { return Write<ZRSJDPBG>(*this, value); }
int CAccessProject_ProjectInfoTable::SetListMode(CString value) { return Write<LISTMODE>(*this, value); }
int CAccessProject_ProjectInfoTable::SetDxswMode(CString value) { return Write<DXSWMode>(*this, value); }

void CAccessProject_ProjectInfoTable::SetProjectName(const CString& value) { Write<GCMC>(*this, value); }
// As the result is dropped, a caller that must know whether the text was stored has to read it
// back or use SetProjectInfo_ParmValue.
void CAccessProject_ProjectInfoTable::SetProjecBZRQ(const CString& value) { Write<BZRQ>(*this, value); }
void CAccessProject_ProjectInfoTable::SetColorOfAxis(const CString& value) { Write<ColorOfAxis>(*this, value); }
void CAccessProject_ProjectInfoTable::SetColorOfLockGj(const CString& value) { Write<ColorOfLockGj>(*this, value); }
void CAccessProject_ProjectInfoTable::SetInvisibleColumns(const CString& value) {
  Write<InvisibleColumns>(*this, value);
}

// ---- interpreted settings

int CAccessProject_ProjectInfoTable::GetProject_GangJinMode(GangJinMode& mode) {
  bool is11G = false;
  if (!Flag<GJMode>(*this, is11G)) return 0;
  // Everything other than "1" selects the 03G rules, including an empty value or "2". Only a
  // missing row or a failed read gives the result 0, and then the caller's mode stays as it was.
  mode = is11G ? GangJinMode_11G : GangJinMode_03G;
  return 1;
}

int CAccessProject_ProjectInfoTable::GetProjectQDMode(int& mode) {
  // Set before the read, so a caller that ignores the result still gets mode 1.
  // GetProject_GangJinMode differs here, as it leaves its output alone on failure.
  mode = 1;
  bool isZero = false;
  if (!Flag<QDMode>(*this, isZero)) return 0;
  mode = isZero ? 0 : 1;
  return 1;
}

int CAccessProject_ProjectInfoTable::GetZmfs() {
  // The starting value matters: Flag does not touch it when the row is missing, and its result is
  // not tested, so such a project answers 0.
  bool set = false;
  Flag<ZMFS>(*this, set);
  return set ? 1 : 0;
}

int CAccessProject_ProjectInfoTable::GetTjjzcg() {
  // Starts as false for the same reason as in GetZmfs: a missing row must count as not set.
  bool set = false;
  Flag<TJJZCG>(*this, set);
  return set ? 1 : 0;
}

int CAccessProject_ProjectInfoTable::GetProjectZRDPG(double& elevation) {
  CString value;
  if (!Value<ZRSJDPBG>(*this, value)) return 0;
  // The text "-0.5" gives -500. Conversion stops at the first character that cannot belong to a
  // number, and text with no leading number gives 0 with result 1, the same as a stored zero.
  elevation = _wtof(value) * 1000;
  return 1;
}

int CAccessProject_ProjectInfoTable::GetDefaultValueOfQDDE(CString& qdBaseName, CString& deBaseName,
                                                           CString& deBaseList, CString& qdRule, CString& qdRuleList,
                                                           CString& deRule, CString& deRuleList) {
  // The reads run in a fixed order and stop at the first failure. If the row CalRuleOfQD is
  // missing, the first three outputs are already overwritten while the last four are untouched, so
  // the outputs are complete only when the result is 1.
  if (!Value<QDName>(*this, qdBaseName)) return 0;
  if (!Pair<DEName>(*this, deBaseName, deBaseList)) return 0;
  if (!Pair<CalRuleOfQD>(*this, qdRule, qdRuleList)) return 0;
  if (!Pair<CalRuleOfDE>(*this, deRule, deRuleList)) return 0;
  return 1;
}

int CAccessProject_ProjectInfoTable::SetUserValueOfQDDE(int qdMode, const CString& qdBaseName,
                                                        const CString& deBaseName, const CString& deBaseList,
                                                        const CString& qdRule, const CString& qdRuleList,
                                                        const CString& deRule, const CString& deRuleList) {
  // Loads the whole table, changes the rows in memory and saves once. The set belongs to this
  // function and is freed on every return.
  const std::unique_ptr<CSQLDataSet> rows(GetDataSet());
  if (!rows) return 0;
  // The first search sorts the set on the key; the later ones rely on it.
  const auto set = [&rows](Setting s, int resort, const CString& value, const CString* list) {
    // The third argument of each call below is the resort request, 1 for the first search and 0
    // afterwards. The edits touch parmvalue and listdata but never parmname, so the order on the
    // key stays valid between searches. A new call must not come before the sorting one.
    const int row = UIFunction::FindString_DataSet(rows.get(), InfoField::parmname, Key(s), resort);
    // Zero or a negative number means that the key was not found. That setting is skipped and the
    // others are still written, so a result of 1 does not prove that all of them were stored. If a
    // key occurs twice, just the found row changes, whereas SetProjectInfo_ParmValue updates every
    // row of the key.
    if (row <= 0) return;
    rows->SetAsString(InfoField::parmvalue, row, value);
    // A null list keeps the stored listdata, as for QDMode and QDName. An empty text is not null
    // and replaces the list.
    if (list) rows->SetAsString(InfoField::listdata, row, *list);
  };
  set(QDMode, 1, qdMode == 1 ? L"1" : L"0", nullptr);
  set(QDName, 0, qdBaseName, nullptr);
  set(DEName, 0, deBaseName, &deBaseList);
  set(CalRuleOfQD, 0, qdRule, &qdRuleList);
  set(CalRuleOfDE, 0, deRule, &deRuleList);
  // A save that stores nothing is no success.
  return SaveDataSet(rows.get()) ? 1 : 0;
}

// ---- CProjectInfoOpr

int CProjectInfoOpr::GetColorOfAxis(CString& value) { return CAccessProject_ProjectInfoTable().GetColorOfAxis(value); }

// The temporary accessor lives until the end of the return statement, long enough for the read.
// The returned text is an object of its own and does not depend on it.
CString CProjectInfoOpr::GetProjectName() { return CAccessProject_ProjectInfoTable().GetProjectName(); }

int CProjectInfoOpr::GetProjectZRDPG(double& elevation) {
  return CAccessProject_ProjectInfoTable().GetProjectZRDPG(elevation);
}

int CProjectInfoOpr::GetProjectDXSW(double& value) {
  CAccessProject_ProjectInfoTable access;
  CString text;
  CString checkReg;
  // The result is ignored on purpose of the fixed answer below: without the row the text stays
  // empty and converts to 0. Unlike GetProjectZRDPG, the number is not multiplied by 1000, so
  // "1.5" stays 1.5.
  access.GetDxsw(text, checkReg);
  value = _wtof(text);
  return 1;
}

int CProjectInfoOpr::GetProjectSWSJDPBG(CString& value) {
  return CAccessProject_ProjectInfoTable().GetProjectSWSJDPBG(value);
}

int CProjectInfoOpr::GetProjectQDMode(int& mode) { return CAccessProject_ProjectInfoTable().GetProjectQDMode(mode); }

void CProjectInfoOpr::SetProjectName(const CString& value) { CAccessProject_ProjectInfoTable().SetProjectName(value); }

void CProjectInfoOpr::SetProjecBZRQ(const CString& value) { CAccessProject_ProjectInfoTable().SetProjecBZRQ(value); }

int CProjectInfoOpr::GetGangJinMode() {
  CAccessProject_ProjectInfoTable access;
  CAccessProject_ProjectInfoTable::GangJinMode mode = CAccessProject_ProjectInfoTable::GangJinMode_03G;
  // The starting mode is never returned for a failed read. -1 keeps a missing setting apart from
  // 0, which is a real mode, so callers must not treat the result as a plain yes or no.
  if (!access.GetProject_GangJinMode(mode)) return -1;
  return mode;
}

int CProjectInfoOpr::GetZmfs() { return CAccessProject_ProjectInfoTable().GetZmfs(); }

int CProjectInfoOpr::GetCgsz(CString& value) { return CAccessProject_ProjectInfoTable().GetCgsz(value); }

int CProjectInfoOpr::GetTjjzcg() { return CAccessProject_ProjectInfoTable().GetTjjzcg(); }

CString CProjectInfoOpr::GetColorOfLockGj() { return CAccessProject_ProjectInfoTable().GetColorOfLockGj(); }

// A failed write goes unnoticed here, as the accessor's setter returns nothing.
void CProjectInfoOpr::SetColorOfLockGj(const CString& value) {
  CAccessProject_ProjectInfoTable().SetColorOfLockGj(value);
}

CString CProjectInfoOpr::GetInvisibleColumns() { return CAccessProject_ProjectInfoTable().GetInvisibleColumns(); }

void CProjectInfoOpr::SetInvisibleColumns(const CString& value) {
  CAccessProject_ProjectInfoTable().SetInvisibleColumns(value);
}
