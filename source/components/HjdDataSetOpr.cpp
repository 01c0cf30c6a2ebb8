/*
 * Builds a default scheme in two layers: an item set is filled from the system table and saved as
 * XML text, and that text goes into the single row of a scheme set. Reading runs the other way,
 * from stored text to a scheme row, and from that row's texts into the caller's sets. The builders
 * for the member kinds differ only in item keys, range and diagram id, and share one helper. Rows
 * are counted from 1 when read, and no state is kept between calls.
 */
#include "HjdDataSetOpr.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "AccessSysData_Hjdface_InfoTable.h"
#include "KtMfcFun.h"
#include "NDataTypes.h"
#include "NDbDataSet.h"
#include "SQLConst.h"
#include "WinCrt.h"

namespace {

using Const = CHjdDataSetOpr::constdata;
using Field = CSysHjdface_InfoTable::CFieldInfo;
using Item = std::pair<const CString*, const wchar_t*>;

// A marker, not a number: InsertRow compares the bh text with it and then takes the bh of the
// system row.
const wchar_t kKeepBh[] = L"-1";
const wchar_t kBeamRange[] = L"200<=B<=350|400<=H<=800";

// The bounds of the part of the range that names the letter: the number
// before the letter (up to its first '<') and the number after the first
// '=' behind it, or the first '<' when no '=' follows.
int Bounds(const CString& range, wchar_t letter, int& min, int& max) {
  // For "200<=B<=350" and 'B' the letter is at 5: the left part "200<=" is cut at its '<' to
  // "200", and the right part "<=350" yields "350" after its '='.
  const int at = range.Find(letter);
  if (at < 0) return 0;
  CString left = range.Left(at);
  const CString right = range.Mid(at + 1);
  const int lt = left.Find(L'<');
  // A range without a lower bound, like "B<=350", leaves an empty left part, which _wtoi turns
  // into a minimum of 0.
  if (lt >= 0) left = left.Left(lt);
  int mark = right.Find(L'=');
  if (mark < 0) mark = right.Find(L'<');
  // "200<=B" has nothing behind the letter and fails here. Both failing exits come before the
  // assignments, so min and max keep the caller's values.
  if (mark < 0) return 0;
  min = _wtoi(left);
  max = _wtoi(right.Mid(mark + 1));
  return 1;
}

}  // namespace

NDataModelDataSet* CHjdDataSetOpr::GetTotalDataSet() {
  auto set = std::make_unique<NDbDataSet>();
  for (const CString* field :
       {&Const::FAName, &Const::FAContent, &Const::MainFace, &Const::VectorID, &Const::VectorParm}) {
    set->AddField(*field, FieldType_Text, 0);
  }
  // The unique_ptr frees the set if adding a field throws; release then hands it over.
  return set.release();
}

NDataModelDataSet* CHjdDataSetOpr::GetMainFaceDataSet() { return CAccessSysData_Hjdface_InfoTable::GetEmptyDataSet(); }

void CHjdDataSetOpr::InsertRow(NDataModelDataSet* items, const CString& key, const CString& bh) {
  CHjdFaceInfo info;
  CAccessSysData_Hjdface_InfoTable().GetHjdFaceInfo(key, info);
  const int row = items->InsertRow(0);
  // The raft slab schemes number their items themselves, so the same bh can belong to different
  // keys: "7" goes with HJD21 in the first form and with HJD24 in the second.
  items->SetAsString(Field::BH, row, bh == kKeepBh ? info.bh : bh);
  items->SetAsString(Field::GJMC, row, info.gjmc);
  items->SetAsString(Field::GJName, row, info.gjname);
  items->SetAsString(Field::GJValue, row, info.gjvalue);
  items->SetAsString(Field::CheckValue, row, info.checkvalue);
  items->SetAsString(Field::VQValue, row, info.vqvalue);
  items->SetAsString(Field::VQConst, row, info.vqconst);
  items->SetAsString(Field::LenValue, row, info.lenvalue);
  items->SetAsString(Field::LenConst, row, info.lenconst);
  items->SetAsString(Field::VQHitInfo, row, info.vqhitinfo);
  items->SetAsString(Field::LenHitInfo, row, info.lenhitinfo);
}

namespace {

// A scheme set of one default scheme: its items (key and bh text) as the
// XML text of an item set, with the range and the diagram id.
NDataModelDataSet* DefaultScheme(const std::vector<Item>& keys, const CString& range, const CString& vectorId,
                                 void (*insertRow)(NDataModelDataSet*, const CString&, const CString&)) {
  std::unique_ptr<NDataModelDataSet> items(CHjdDataSetOpr::GetMainFaceDataSet());
  // InsertRow is a private member that this free function cannot name, so the public class's own
  // builders pass it in as a pointer.
  for (const Item& key : keys) insertRow(items.get(), *key.first, key.second);
  CString xml;
  items->SaveDataSetXMLBuf_NoDelete(xml);
  // The XML text now holds the items, so their set can go before the scheme set is built.
  items.reset();
  std::unique_ptr<NDataModelDataSet> scheme(CHjdDataSetOpr::GetTotalDataSet());
  const int row = scheme->InsertRow(0);
  scheme->SetAsString(Const::FAName, row, Const::FanName1);
  // An empty range makes the scheme unreachable by width and height; it can then be read only
  // through the overload for a set of one scheme.
  scheme->SetAsString(Const::FAContent, row, range);
  scheme->SetAsString(Const::MainFace, row, xml);
  scheme->SetAsString(Const::VectorID, row, vectorId);
  scheme->SetAsString(Const::VectorParm, row, CString());
  return scheme.release();
}

}  // namespace

NDataModelDataSet* CHjdDataSetOpr::GetLiangDataSet() {
  return DefaultScheme({{&Const::HJD1, kKeepBh}, {&Const::HJD2, kKeepBh}, {&Const::HJD3, kKeepBh}}, kBeamRange,
                       Const::LiangVectorID, &InsertRow);
}

NDataModelDataSet* CHjdDataSetOpr::GetBanDataSet() {
  return DefaultScheme(
      {{&Const::HJD4, kKeepBh}, {&Const::HJD5, kKeepBh}, {&Const::HJD6, kKeepBh}, {&Const::HJD7, kKeepBh}}, CString(),
      Const::BanVectorID, &InsertRow);
}

NDataModelDataSet* CHjdDataSetOpr::GetQiangDataSet() {
  return DefaultScheme(
      {{&Const::HJD8, kKeepBh}, {&Const::HJD9, kKeepBh}, {&Const::HJD10, kKeepBh}, {&Const::HJD11, kKeepBh}}, CString(),
      Const::QiangVectorID, &InsertRow);
}

NDataModelDataSet* CHjdDataSetOpr::GetJcLiangDatSet() {
  return DefaultScheme({{&Const::HJD12, kKeepBh}, {&Const::HJD13, kKeepBh}, {&Const::HJD14, kKeepBh}}, kBeamRange,
                       Const::JcLiangVectorID, &InsertRow);
}

NDataModelDataSet* CHjdDataSetOpr::GetFaBan1() {
  return DefaultScheme({{&Const::HJD15, L"1"},
                        {&Const::HJD16, L"2"},
                        {&Const::HJD17, L"3"},
                        {&Const::HJD18, L"4"},
                        {&Const::HJD19, L"5"},
                        {&Const::HJD20, L"6"},
                        {&Const::HJD21, L"7"},
                        {&Const::HJD22, L"8"}},
                       CString(), Const::FaBanVectorID1, &InsertRow);
}

// Shares HJD15 to HJD19 with the first form, then continues with HJD23 to HJD27 as numbers 6 to
// 10.
NDataModelDataSet* CHjdDataSetOpr::GetFaBan2() {
  return DefaultScheme({{&Const::HJD15, L"1"},
                        {&Const::HJD16, L"2"},
                        {&Const::HJD17, L"3"},
                        {&Const::HJD18, L"4"},
                        {&Const::HJD19, L"5"},
                        {&Const::HJD23, L"6"},
                        {&Const::HJD24, L"7"},
                        {&Const::HJD25, L"8"},
                        {&Const::HJD26, L"9"},
                        {&Const::HJD27, L"10"}},
                       CString(), Const::FaBanVectorID2, &InsertRow);
}

NDataModelDataSet* CHjdDataSetOpr::GetDataSet(CType type) {
  switch (type) {
    case CType_Liang:
      return GetLiangDataSet();
    case CType_Ban:
      return GetBanDataSet();
    case CType_Qiang:
      return GetQiangDataSet();
    case CType_JcLiang:
      return GetJcLiangDatSet();
    case CType_FaBan1:
      return GetFaBan1();
    case CType_FaBan2:
      return GetFaBan2();
    // The host passes the kind as a plain integer value, so one outside the enumerators can arrive
    // here.
    default:
      return nullptr;
  }
}

namespace {

// The row's item set and diagram parameters loaded into the caller's sets.
void LoadRow(const NDataModelDataSet& schemes, int row, NDataModelDataSet* mainFace, NDataModelDataSet* vectorParm) {
  // Either target may be null when the caller wants only the other one.
  if (mainFace) mainFace->LoadDataSetXMLBuf(schemes.GetAsString(Const::MainFace, row), 0);
  if (vectorParm) vectorParm->LoadDataSetXMLBuf(schemes.GetAsString(Const::VectorParm, row), 0);
}

}  // namespace

int CHjdDataSetOpr::GetDataSet(CString text, NDataModelDataSet* mainFace, NDataModelDataSet* vectorParm) {
  if (text.IsEmpty()) return 0;
  std::unique_ptr<NDataModelDataSet> schemes(GetTotalDataSet());
  schemes->LoadDataSetXMLBuf(text, 0);
  // With several schemes a size is needed to choose one, which is the work of the other overload.
  if (schemes->GetRowCount() != 1) return 0;
  LoadRow(*schemes, 1, mainFace, vectorParm);
  return 1;
}

int CHjdDataSetOpr::GetDataSet(const int& width, const int& height, CString text, NDataModelDataSet* mainFace,
                               NDataModelDataSet* vectorParm) {
  if (text.IsEmpty()) return 0;
  std::unique_ptr<NDataModelDataSet> schemes(GetTotalDataSet());
  schemes->LoadDataSetXMLBuf(text, 0);
  // The first fitting row wins, so where ranges overlap, row order decides.
  for (int row = 1; row <= schemes->GetRowCount(); ++row) {
    CStringArray parts;
    KtMfc::Fun::SplitCString(schemes->GetAsString(Const::FAContent, row), parts, CString(SQLConst::Bar));
    if (parts.GetSize() != 2) continue;
    int minWidth = 0, maxWidth = 0, minHeight = 0, maxHeight = 0;
    // A range that cannot be parsed skips its own row only; later rows are still tried.
    if (!GetMinMaxWidth(parts.GetAt(0), minWidth, maxWidth) || !GetMinMaxHeight(parts.GetAt(1), minHeight, maxHeight))
      continue;
    // Against "200<=B<=350|400<=H<=800", a width of 350 and a height of 800 fit, while a width of
    // 351 does not.
    if (width < minWidth || width > maxWidth || height < minHeight || height > maxHeight) continue;
    LoadRow(*schemes, row, mainFace, vectorParm);
    return 1;
  }
  return 0;
}

// The letter must be a capital: a part written with "b" is not recognised.
int CHjdDataSetOpr::GetMinMaxWidth(CString range, int& min, int& max) { return Bounds(range, L'B', min, max); }

int CHjdDataSetOpr::GetMinMaxHeight(CString range, int& min, int& max) { return Bounds(range, L'H', min, max); }
