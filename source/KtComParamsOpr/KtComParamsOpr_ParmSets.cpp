// The component editors' parameter sets: their XML text, the set shown for
// one component, edits taken back, and the stored values cut down to the
// quantity-side and rebar parameters.
#include <memory>

#include "AccessProject_ComponentsTable.h"
#include "AccessSysData_ComParamsSetTable.h"
#include "AccessSysData_ComParamsSet_TotalTable.h"
#include "CTiming.h"
#include "ComponentsContainer.h"
#include "KtComParamsOpr.h"
#include "KtSpecialDataSetOpr.h"
#include "ProjectConnectTransaction.h"
#include "Project_ParmValueTable.h"
#include "UIMessageBox.h"
#include "VQComponentManager.h"

namespace {
using Parm = CSysComParamsSetTable::CFieldInfo;
using Stored = CProject_ParmValueTable::CFieldInfo;
using Names = CComParmsSet_ParmName;
using SetPtr = std::unique_ptr<NDataModelDataSet>;
constexpr int kFirstComponentId = 101;

// A cell's bytes into another cell, without a text conversion on the way.
void CopyRaw(const NDataModelDataSet& from, int fromField, int fromRow, NDataModelDataSet& to, int toField, int toRow) {
  // GetBlob hands over a new byte array, which this function must free; the unique_ptr for arrays
  // does so after the bytes have been passed on.
  BYTE* raw = nullptr;
  long length = 0;
  from.GetBlob(fromField, fromRow, raw, length);
  const std::unique_ptr<BYTE[]> bytes(raw);
  to.SetBlob(toField, toRow, bytes.get(), length);
}

// Parameter types whose stored values a component keeps: the quantity side
// (2 and 5) and the rebar parameters (3).
bool KeepsStoredValue(int parmType) {
  return parmType == Names::VQ_ParmType || parmType == Names::VQ_ParmType_OL || parmType == Names::GJ_ParmType;
}
}  // namespace

// Copies four columns of each row into a table of the stored layout and returns that table as XML
// text. A null set gives an empty string, while a set without rows still goes through the XML
// writer.
CString CKtComParamsOpr::SaveComParm2Str_Full(int, NDataModelDataSet* parms) {
  if (!parms) return CString();
  // Sorting on ParmID gives the text the same row order however the caller had sorted the set. It
  // is done on the caller's set itself, which stays in that order.
  parms->ResetSortField();
  parms->AddSortField(Parm::ParmID, 1);
  parms->Sort();
  const int nameField = parms->GetFieldIndex(Parm::parmname);
  const int subField = parms->GetFieldIndex(Parm::SubComType);
  const int valueField = parms->GetFieldIndex(Parm::parmvalue);
  const int msgField = parms->GetFieldIndex(Parm::InvalidMsg);
  CProject_ParmValueTable stored;
  stored.InitFieldStr();
  for (int row = 1; row <= parms->GetRowCount(); ++row) {
    // Row 0 means "append", so the records follow the ParmID order; the result is the number of
    // the new row.
    const int to = stored.InsertRow(0);
    stored.SetAsString(Stored::ParmName_Index, to, parms->GetAsString(nameField, row));
    stored.SetAsString(Stored::SubComType_Index, to, parms->GetAsString(subField, row));
    stored.SetAsString(Stored::ParmValue_Index, to, parms->GetAsString(valueField, row));
    stored.SetAsString(Stored::InvalidMsg_Index, to, parms->GetAsString(msgField, row));
  }
  CString text;
  stored.SaveDataSetXMLBuf(text);
  return text;
}

// The set is worked on after it was read and then handed to the caller, who must delete it.
// Nothing is written back here, so recalculated values last only if the caller stores them, for
// example through SetComAttributes_UI.
NDataModelDataSet* CKtComParamsOpr::GetComponentFullGJSX(int comId) {
  CVQComponentManager* manager = CVQComponentManager::Instance();
  NDataModelDataSet* raw = nullptr;
  if (!manager->GetComParmDataSet(comId, raw) || !raw) return nullptr;
  const int comType = manager->GetComType(comId);
  CComponentsContainer::FillNoNeedParms(comId, comType, raw);
  CComponentsContainer::ReCalComponentBG(comId, 1, comType, raw);
  return raw;
}

// Lays the edited values over a freshly read set of the component and stores that set as a whole.
// Component rows missing from edited therefore keep their values, and edited rows unknown to the
// component are dropped.
void CKtComParamsOpr::SetComAttributes_UI(int comId, NDataModelDataSet* edited) {
  CTiming timing(L"CKtComParamsOpr::SetComAttributes_UI", true, L"CKtComParamsOpr", false);
  if (comId < kFirstComponentId || !edited) return;
  CVQComponentManager* manager = CVQComponentManager::Instance();
  const int comType = manager->GetComType(comId);
  NDataModelDataSet* raw = nullptr;
  if (!manager->GetComParmDataSet(comId, raw) || !raw) return;
  const SetPtr own(raw);
  const SetPtr copy(CKtSpecialDataSetOpr::RowsCopy(edited));
  if (!copy) return;
  // The recalculation works on a copy, so the set behind the editor is not changed. It has to come
  // before the merge, or the recalculated values would not reach the component.
  CComponentsContainer::ReCalComponentBG(comId, 0, comType, copy.get());

  // The sort order must equal the order of the keys in the Bisearch call below: name, parameter
  // type, subtype. The type and subtype go in as integers, the name as text.
  own->ResetSortField();
  own->AddSortField(Parm::parmname, 1);
  own->AddSortField(Parm::parmtype, 1);
  own->AddSortField(Parm::SubComType, 1);
  own->Sort();
  const int nameField = copy->GetFieldIndex(Parm::parmname);
  const int typeField = copy->GetFieldIndex(Parm::parmtype);
  const int subField = copy->GetFieldIndex(Parm::SubComType);
  const int valueField = copy->GetFieldIndex(Parm::parmvalue);
  const int msgField = copy->GetFieldIndex(Parm::InvalidMsg);
  // Without one of these four columns no row can be matched or taken over, so the merge is skipped
  // and the component's set is stored as it was read. The message column is optional and is tested
  // row by row.
  if (nameField >= 0 && typeField >= 0 && subField >= 0 && valueField >= 0) {
    for (int row = 1; row <= copy->GetRowCount(); ++row) {
      const int found =
          own->Bisearch({NDataValue(copy->GetAsString(nameField, row)), NDataValue(copy->GetAsInteger(typeField, row)),
                         NDataValue(copy->GetAsInteger(subField, row))});
      if (found < 0) continue;
      // The edited set's columns were looked up by name, while the component's own set has the
      // fixed layout and takes the index constants. Bisearch counts from 0, hence the added 1.
      CopyRaw(*copy, valueField, row, *own, Parm::parmvalue_Index, found + 1);
      if (msgField >= 0) own->SetAsString(Parm::InvalidMsg_Index, found + 1, copy->GetAsString(msgField, row));
    }
  }
  // The method returns nothing, so this message box is the only sign that the edits were not
  // stored.
  if (!manager->SetComParmDataSet(comId, own.get())) UIFunction::KTMessageBox(L"保存ComParms失败", CString(), 0);
}

// Rewrites the parameter blob of the components from their loaded sets, keeping only the types
// that KeepsStoredValue accepts. All of them share one transaction, so the run succeeds or fails
// as a whole. The answer is 1 only when the transaction ended well.
int CKtComParamsOpr::RemoveJSSZParmValue_Component() {
  CTiming timing(L"CKtComParamsOpr::RemoveJSSZParmValue_Component", true, L"CKtComParamsOpr", false);
  CVQComponentManager* manager = CVQComponentManager::Instance();
  CAccessProject_ComponentsTable access;
  CUIntArray ids;
  if (!access.GetAllComIDArr(ids)) return 0;
  CProject_ParmValueTable stored;
  stored.InitFieldStr();
  CProjectConnectTransaction scope;
  bool ok = true;
  // The first failed component ends the loop through ok, since the transaction is going to be
  // marked as failed anyway.
  for (INT_PTR i = 0; ok && i < ids.GetSize(); ++i) {
    const int id = static_cast<int>(ids[i]);
    if (id <= kFirstComponentId) continue;
    NDataModelDataSet* raw = nullptr;
    if (!manager->GetComParmDataSet(id, raw) || !raw) continue;  // keeps its stored blob
    const SetPtr set(raw);
    // One table serves all components and must be emptied for each, or the rows of the previous
    // component would be written into this one's blob.
    stored.Reset();
    for (int row = 1; row <= set->GetRowCount(); ++row) {
      if (!KeepsStoredValue(set->GetAsInteger(Parm::parmtype_Index, row))) continue;
      const int to = stored.InsertRow(0);
      stored.SetAsInteger(Stored::SubComType_Index, to, set->GetAsInteger(Parm::SubComType_Index, row));
      CopyRaw(*set, Parm::parmname_Index, row, stored, Stored::ParmName_Index, to);
      CopyRaw(*set, Parm::parmvalue_Index, row, stored, Stored::ParmValue_Index, to);
      CopyRaw(*set, Parm::InvalidMsg_Index, row, stored, Stored::InvalidMsg_Index, to);
    }
    BYTE* packed = nullptr;
    long length = 0;
    const int made = stored.DataSet2Buffer(packed, length);
    const std::unique_ptr<BYTE[]> buffer(packed);
    // The test of made comes first, so a failed packing never reaches the database with a null or
    // partial buffer.
    ok = made && access.SetComParmBuffer(id, buffer.get(), length);
  }
  // The failure has to be marked before End is called, because End closes the transaction
  // according to that mark.
  if (!ok) scope.SetFailed();
  if (!scope.End() || !ok) return 0;
  // The cached component records were read before the cut, so they are dropped once the shorter
  // blobs are in the database. After a failure the cache is left alone.
  manager->FreeComponentMem();
  return 1;
}
