// One parameter's value from a floor's rebar settings: a settings column, the
// rebar grade code of the floor's concrete grade, or an anchorage or lap
// length of the project's rebar mode; and the length adjustments of the
// rebar calculation rules.
#include "AccessProject_FloorDJMGInfoTable.h"
#include "AccessProject_FloorGJXXInfoTable.h"
#include "CTiming.h"
#include "KTTransVQTQD2GJTQD.h"
#include "KtComParamsOpr.h"
#include "VQComponentManager.h"

namespace {
using Floor = CProject_FloorGJXXInfoTable::CFieldInfo;
using DiameterClass = CProject_FloorDJMGInfoTable::GJZJ;
constexpr wchar_t kGroup[] = L"CKtComParamsOpr";

// What an anchorage name ("MG" + suffix) and the lap name of the same suffix
// ("DJ" + suffix) ask of the floor's anchorage and lap rows.
struct Request {
  const wchar_t* suffix;
  const wchar_t* grade;
  DiameterClass diameterClass;
};

// Under these rules grades 1 to 3 are split by diameter class, the "B" suffix asking for the class
// above 25, while grades 4 to 6 have a single entry without a class. Suffixes are compared whole,
// so the order of the entries does not matter.
constexpr Request k03G[] = {
    {L"1", L"1", CProject_FloorDJMGInfoTable::GJZJ_LE25}, {L"B1", L"1", CProject_FloorDJMGInfoTable::GJZJ_GT25},
    {L"2", L"2", CProject_FloorDJMGInfoTable::GJZJ_LE25}, {L"B2", L"2", CProject_FloorDJMGInfoTable::GJZJ_GT25},
    {L"3", L"3", CProject_FloorDJMGInfoTable::GJZJ_LE25}, {L"B3", L"3", CProject_FloorDJMGInfoTable::GJZJ_GT25},
    {L"4", L"4", CProject_FloorDJMGInfoTable::GJZJ_None}, {L"5", L"5", CProject_FloorDJMGInfoTable::GJZJ_None},
    {L"6", L"6", CProject_FloorDJMGInfoTable::GJZJ_None},
};
// Here the split covers grades 2 to 4, and grade 7 is added. "MGB1" is therefore known to the 03G
// table only, and "MGB4" to this one only.
constexpr Request k11G[] = {
    {L"1", L"1", CProject_FloorDJMGInfoTable::GJZJ_None}, {L"2", L"2", CProject_FloorDJMGInfoTable::GJZJ_LE25},
    {L"B2", L"2", CProject_FloorDJMGInfoTable::GJZJ_GT25}, {L"3", L"3", CProject_FloorDJMGInfoTable::GJZJ_LE25},
    {L"B3", L"3", CProject_FloorDJMGInfoTable::GJZJ_GT25}, {L"4", L"4", CProject_FloorDJMGInfoTable::GJZJ_LE25},
    {L"B4", L"4", CProject_FloorDJMGInfoTable::GJZJ_GT25}, {L"5", L"5", CProject_FloorDJMGInfoTable::GJZJ_None},
    {L"6", L"6", CProject_FloorDJMGInfoTable::GJZJ_None},  {L"7", L"7", CProject_FloorDJMGInfoTable::GJZJ_None},
};

// Splits the name into a two-letter prefix and a suffix and looks the suffix up. With the 03G
// table "MGB2" gives suffix "B2", so grade "2", the class above 25 and flag 1; "DJB2" gives the
// same request with flag 0. A name with another prefix or an unlisted suffix answers 0 and leaves
// value alone.
template <std::size_t N>
int AnchorageOrLap(const Request (&rules)[N], int floorId, int category, const CString& name, CString& value) {
  const bool anchorage = name.Left(2) == L"MG";
  if (!anchorage && name.Left(2) != L"DJ") return 0;
  const CString suffix = name.Mid(2);
  for (const Request& rule : rules) {
    if (suffix != rule.suffix) continue;
    // The result of this call is not looked at: 1 means that the name is known to the table, not
    // that a length was found.
    CAccessProject_FloorGJXXInfoTable().GetMG_DJInfo(floorId, category, rule.grade, rule.diameterClass,
                                                     anchorage ? 1 : 0, value);
    return 1;
  }
  return 0;
}

// The column of a settings name, or null.
const CString* ColumnOf(const CString& name) {
  // Names are compared with regard to case, so "KZDJ" matches and "kzdj" does not, although the
  // column constant is written that way. The constants are static, so the returned pointer stays
  // valid.
  if (name == L"bfl") return &Floor::bfl;
  if (name == L"KZDJ") return &Floor::kzdj;
  if (name == L"bhc") return &Floor::bhc;
  if (name == L"GJLX") return &Floor::gjlx;
  if (name == L"ZDCMG") return &Floor::zdcmg;
  if (name == L"ZDCDJ") return &Floor::zdcdj;
  return nullptr;
}
}  // namespace

// Tries the name in three steps: a plain settings column, then "TQD", then the anchorage and lap
// table. Only the last step can answer 0. The first two need row to stand on a settings row
// already, while the last reads the database by floor and category and ignores row.
int CKtComParamsOpr::GetFloorGJXX_ParmValue(const int& floorId, const int& category, const CString& parmName,
                                            CString& value, CKTSQLTableCtrl* row) {
  CTiming timing(L"CKtComParamsOpr::GetFloorGJXX_ParmValue", true, kGroup, false);
  if (const CString* column = ColumnOf(parmName)) {
    CString text;
    // The column is read into a separate string so that a null row or a failed read leaves the
    // caller's default in value. The method still answers 1 then.
    if (row && row->GetAsString(*column, text)) value = text;
    return 1;
  }
  if (parmName == L"TQD") {
    CString grade;
    if (row) row->GetAsString(Floor::tqd, grade);
    // Unlike the plain columns, this overwrites value in every case: with a null row or a failed
    // read, the translation of an empty grade is stored.
    value = CKTTransVQTQD2GJTQD::TransVQTQD2GJTQD(-1, grade);
    return 1;
  }
  // A project that is not in 11G mode, whatever its mode, is served by the 03G table.
  return CVQComponentManager::Instance()->Is11G() ? Get11GFloorMGDJValue(floorId, category, parmName, value)
                                                  : Get03GFloorMGDJValue(floorId, category, parmName, value);
}

int CKtComParamsOpr::Get03GFloorMGDJValue(int floorId, int category, const CString& parmName, CString& value) {
  CTiming timing(L"CKtComParamsOpr::Get03GFloorMGDJValue", true, kGroup, false);
  return AnchorageOrLap(k03G, floorId, category, parmName, value);
}

int CKtComParamsOpr::Get11GFloorMGDJValue(int floorId, int category, const CString& parmName, CString& value) {
  CTiming timing(L"CKtComParamsOpr::Get11GFloorMGDJValue", true, kGroup, false);
  return AnchorageOrLap(k11G, floorId, category, parmName, value);
}

// Gives the two adjustments as expression text in d, not as numbers. Code "3" yields "4*d" and "d"
// under 03G but "-4*d" and "-d" under 11G. An unknown code leaves first and second unchanged, and
// the answer is 1 all the same.
int CKtComParamsOpr::GetGJTZZ_Const(const CString& ruleCode, CString& first, CString& second) {
  struct Pair {
    const wchar_t* code;
    const wchar_t* first03G;
    const wchar_t* second03G;
    const wchar_t* first11G;
    const wchar_t* second11G;
  };
  // For codes 1 to 3 the 03G entry exceeds the 11G entry by 8*d in the first text and by 2*d in
  // the second, as in 4*d against -4*d for code 3. Code 4 adjusts nothing in either mode. A
  // changed entry should be checked against its partner.
  static constexpr Pair kRules[] = {{L"1", L"8*d", L"2*d", L"0", L"0"},
                                    {L"2", L"0", L"0", L"-8*d", L"-2*d"},
                                    {L"3", L"4*d", L"d", L"-4*d", L"-d"},
                                    {L"4", L"0", L"0", L"0", L"0"}};
  const bool is11G = CVQComponentManager::Instance()->GetProjectGangJinMode() == CAccessProject_ProjectInfoTable::GangJinMode_11G;
  for (const Pair& rule : kRules) {
    if (ruleCode != rule.code) continue;
    first = is11G ? rule.first11G : rule.first03G;
    second = is11G ? rule.second11G : rule.second03G;
    break;
  }
  return 1;
}

int CKtComParamsOpr::GetGJTZZ_ComParmSet(CString& first, CString& second) {
  CString rule;
  CString listData;
  // When there is no shared set or no "GJJSGZ" row, rule stays empty and matches no code, so the
  // caller's two strings are left as they were.
  GetComParms_TotalTable_ParmValueList(L"GJJSGZ", rule, listData);
  return GetGJTZZ_Const(rule, first, second);
}
