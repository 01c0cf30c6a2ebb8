/*
 * Reads expression texts by rule name and builds the text of a composite name from the rules of
 * its parts. GetCheckRegInfo sends names starting with "##" to GetCheckValue, which picks the
 * splitter for the loosest separator present; parts with a tighter separator go down a level, and
 * plain parts end in RuleOf. At every level a rule stored under the whole text wins over splitting
 * it. Each lookup goes through GetRegInfo with its own cursor, so no state passes between calls.
 */
#include "AccessSysData_CheckRegTable.h"

#include <memory>

#include "Collections.h"
#include "KtMfcFun.h"
#include "SQLConst.h"

// ---- CSysCheckRegTable

IMPLEMENT_DYNCREATE(CSysCheckRegTable, CSysDataTable)

const int CSysCheckRegTable::CTableData::cur_version = 1;

CSysCheckRegTable::CSysCheckRegTable() = default;

CSysCheckRegTable::~CSysCheckRegTable() = default;

// ---- CAccessSysData_CheckRegTable

namespace {
using Field = CSysCheckRegTable::CFieldInfo;

// The pieces of a composite rule name and of the text composed from it.
const wchar_t kComposite[] = L"##";
const wchar_t kAlternative[] = L"|";
const wchar_t kOver[] = L"//";
const wchar_t kPlus[] = L"+";
const wchar_t kOpen[] = L"(";
const wchar_t kClose[] = L")";
// Slash and plus go out with a backslash, since a bare plus sign means repetition in regular
// expression syntax.
const wchar_t kOverText[] = L"\\/";
const wchar_t kPlusText[] = L"\\+";

bool Holds(const CString& text, const wchar_t* part) { return text.Find(part) >= 0; }
}  // namespace

CAccessSysData_CheckRegTable::CAccessSysData_CheckRegTable() { TryUpdateTableField(); }

CAccessSysData_CheckRegTable::~CAccessSysData_CheckRegTable() = default;

std::wstring CAccessSysData_CheckRegTable::BuildSql(int n) {
  switch (n) {
    case kSelectAll:
      return SelectAllSql<CSysCheckRegTable>();
    case kSelectInfo:
      return (CString(SQLConst::Select) + Field::checkreg_info + SQLConst::From + Field::table_name +
              SQLConst::Where + Field::checkreg_name + SQLConst::Equal + SQLConst::Param)
          .str();
    default:
      return std::wstring();
  }
}

int CAccessSysData_CheckRegTable::GetRegInfo(const CString& name, CString& info) {
  auto cursor = OpenCursor(Sql(kSelectInfo));
  if (!cursor) return 0;
  cursor->BindAsString(1, name);
  // A missing row returns before info is written. GetRegValue and RuleOf rely on this: they ignore
  // the result and hand back their own empty text.
  if (!cursor->TableNextRow()) return 0;
  return cursor->GetAsString(0, info);
}

NDataModelDataSet* CAccessSysData_CheckRegTable::GetDataSet() {
  return GetDataSetByCursor<CSysCheckRegTable>(Sql(kSelectAll), false);
}

int CAccessSysData_CheckRegTable::GetCheckRegInfo(const CString& name, CString& info) {
  if (name.Left(2) == kComposite) {
    info = GetCheckValue(name);
    return 1;
  }
  return GetRegInfo(name, info);
}

CString CAccessSysData_CheckRegTable::GetRegValue(const CString& name) {
  CString info;
  GetCheckRegInfo(name, info);
  return info;
}

std::wstring CAccessSysData_CheckRegTable::RuleOf(const CString& name) {
  CString info;
  GetRegInfo(name, info);
  return info.str();
}

CString CAccessSysData_CheckRegTable::GetCheckValue(const CString& name) {
  CString whole;
  if (GetRegInfo(name, whole)) return whole;
  // The lookup above used the name with its marker; the splitters look up and split the name
  // without it.
  CString rest = name;
  rest.TrimLeft(kComposite);
  // The loosest separator is tested first. "A//B|C" holds two, and splitting it at "//" first
  // would look up "B|C" as one rule name.
  if (Holds(rest, kAlternative)) return CString(DealRegInfoXS(rest).c_str());
  if (Holds(rest, kOver)) return CString(DealRegInfoXG(rest).c_str());
  if (Holds(rest, kPlus)) return CString(DealRegInfoAdd(rest).c_str());
  return CString(RuleOf(rest).c_str());
}

std::wstring CAccessSysData_CheckRegTable::DealRegInfoXS(const CString& text) {
  CString whole;
  if (GetRegInfo(text, whole)) return whole.str();
  CStringArray parts;
  KtMfc::Fun::SplitCString(text, parts, CString(kAlternative));
  std::wstring out;
  // With a, b, c and d as the rules of A, B, C and D, "A+B//C|D" becomes "((a\+b)\/c)|d".
  // Alternatives get no brackets of their own.
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
    if (i > 0) out += kAlternative;
    const CString& part = parts[i];
    if (Holds(part, kOver)) out += DealRegInfoXG(part);
    else if (Holds(part, kPlus)) out += DealRegInfoAdd(part);
    else out += RuleOf(part);
  }
  return out;
}

std::wstring CAccessSysData_CheckRegTable::DealRegInfoXG(const CString& text) {
  CString whole;
  if (GetRegInfo(text, whole)) return whole.str();
  CStringArray parts;
  KtMfc::Fun::SplitCString(text, parts, CString(kOver));
  std::wstring out = kOpen;
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
    if (i > 0) out += kOverText;
    const CString& part = parts[i];
    out += Holds(part, kPlus) ? DealRegInfoAdd(part) : RuleOf(part);
  }
  return out + kClose;
}

std::wstring CAccessSysData_CheckRegTable::DealRegInfoAdd(const CString& text) {
  CString whole;
  if (GetRegInfo(text, whole)) return whole.str();
  CStringArray parts;
  KtMfc::Fun::SplitCString(text, parts, CString(kPlus));
  std::wstring out = kOpen;
  for (INT_PTR i = 0; i < parts.GetSize(); ++i) {
    if (i > 0) out += kPlusText;
    // A part without a rule adds empty text, so "X+Y" with neither rule stored gives "(\+)".
    out += RuleOf(parts[i]);
  }
  return out + kClose;
}

int CAccessSysData_CheckRegTable::IsSteel(const CString& text) {
  // The ranges are searched as literal text, not matched as patterns: "[A-J]" counts, a plain "C"
  // does not.
  for (const wchar_t* range : {L"[A-J]", L"[A-G]", L"[A-E]"})
    if (Holds(text, range)) return 1;
  return 0;
}

void CAccessSysData_CheckRegTable::ReplaceJb(CString& text) {
  // No replacement yields a letter that a later search looks for, so the steps do not feed each
  // other: "BF+CF" becomes "H+I".
  text.Replace(L"BF", L"H");
  text.Replace(L"CF", L"I");
  text.Replace(L"EF", L"J");
}
