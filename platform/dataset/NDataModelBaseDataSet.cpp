/*
 * Keeps a set's fields in one reference-counted model that several sets can point to. Lookups read
 * the model directly, while changes go through Writable, which first gives the set a copy of its
 * own. AddField fills the field list and the folded-name index together, and no method removes a
 * field, so a field number holds until CopyFieldModel swaps the whole model.
 */
#include "NDataModelBaseDataSet.h"

IMPLEMENT_DYNCREATE(NDataModelBaseDataSet, CObject)

std::wstring NDataModelBaseDataSet::FoldName(const CString& name) {
  std::wstring folded = name.str();
  // Names that differ only in the case of letters outside A to Z stay distinct.
  for (wchar_t& c : folded)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return folded;
}

const std::shared_ptr<NDataModelBaseDataSet::Model>& NDataModelBaseDataSet::EmptyModel() {
  static const std::shared_ptr<Model> empty = std::make_shared<Model>();
  return empty;
}

// A reference taken from the model before this call may still point to the shared one, so take it
// again afterwards.
NDataModelBaseDataSet::Model& NDataModelBaseDataSet::Writable() {
  // The empty model is shared by every new set, so it is never written.
  if (model_ == EmptyModel() || model_.use_count() > 1) model_ = std::make_shared<Model>(*model_);
  return *model_;
}

int NDataModelBaseDataSet::AddField(const CString& name, int type, int size) {
  const int index = GetFieldCount();
  Model& model = Writable();
  model.fields.push_back(Field{name, type, size, false, false});
  // With "Id" at 0 and "ID" added at 1, both spellings look up 0 and field 1 is reached by number
  // only.
  model.byName.emplace(FoldName(name), index);  // the first field of a name wins
  return index;
}

CString NDataModelBaseDataSet::GetFieldName(int field) const {
  return HasField(field) ? FieldAt(field).name : CString();
}

int NDataModelBaseDataSet::GetFieldIndex(const CString& name) const {
  const auto it = model_->byName.find(FoldName(name));
  return it == model_->byName.end() ? -1 : it->second;
}

int NDataModelBaseDataSet::GetFieldDataType(int field) const {
  return HasField(field) ? FieldAt(field).type : 0;
}

int NDataModelBaseDataSet::GetFieldSize(int field) const {
  if (!HasField(field)) return 0;
  const Field& f = FieldAt(field);
  // A fixed text of 10 characters reports (10 + 1) * 2 = 22.
  return f.type == FieldType_FixedText ? (f.size + 1) * 2 : f.size;
}

int NDataModelBaseDataSet::GetFieldDeclaredSize(int field) const {
  return HasField(field) ? FieldAt(field).size : 0;
}

int NDataModelBaseDataSet::SetFieldPK(int field, int flag) {
  if (!HasField(field)) return 0;
  // Returning early when the flag already has this value spares a shared model a needless copy.
  if (FieldAt(field).pk == (flag != 0)) return 1;
  Writable().fields[static_cast<std::size_t>(field)].pk = flag != 0;
  return 1;
}

BOOL NDataModelBaseDataSet::IsPK(int field) const {
  return HasField(field) && FieldAt(field).pk;
}

int NDataModelBaseDataSet::SetUpdateAsBlobFiled(int field, int flag) {
  if (!HasField(field)) return 0;
  if (FieldAt(field).blob == (flag != 0)) return 1;
  Writable().fields[static_cast<std::size_t>(field)].blob = flag != 0;
  return 1;
}

BOOL NDataModelBaseDataSet::IsUpdateAsBlobFiled(int field) const {
  return HasField(field) && FieldAt(field).blob;
}

bool NDataModelBaseDataSet::IsBytesField(int field) const {
  if (!HasField(field)) return true;
  const Field& f = FieldAt(field);
  if (f.type == FieldType_FixedText) return false;
  if (f.type == FieldType_Text) return f.blob;
  return true;
}

void NDataModelBaseDataSet::CopyFieldModel(const NDataModelBaseDataSet& other) {
  if (this == &other) return;
  // Only the pointer is copied; the next change in either set makes Writable split them.
  model_ = other.model_;
}
