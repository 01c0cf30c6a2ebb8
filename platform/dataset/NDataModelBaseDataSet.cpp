#include "NDataModelBaseDataSet.h"

IMPLEMENT_DYNCREATE(NDataModelBaseDataSet, CObject)

std::wstring NDataModelBaseDataSet::FoldName(const CString& name) {
  std::wstring folded = name.str();
  for (wchar_t& c : folded)
    if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
  return folded;
}

int NDataModelBaseDataSet::AddField(const CString& name, int type, int size) {
  const int index = GetFieldCount();
  fields_.push_back(Field{name, type, size, false, false});
  byName_.emplace(FoldName(name), index);  // the first field of a name wins
  return index;
}

CString NDataModelBaseDataSet::GetFieldName(int field) const {
  return HasField(field) ? fields_[static_cast<std::size_t>(field)].name : CString();
}

int NDataModelBaseDataSet::GetFieldIndex(const CString& name) const {
  const auto it = byName_.find(FoldName(name));
  return it == byName_.end() ? -1 : it->second;
}

int NDataModelBaseDataSet::GetFieldDataType(int field) const {
  return HasField(field) ? fields_[static_cast<std::size_t>(field)].type : 0;
}

int NDataModelBaseDataSet::GetFieldSize(int field) const {
  if (!HasField(field)) return 0;
  const Field& f = fields_[static_cast<std::size_t>(field)];
  return f.type == FieldType_FixedText ? (f.size + 1) * 2 : f.size;
}

int NDataModelBaseDataSet::GetFieldDeclaredSize(int field) const {
  return HasField(field) ? fields_[static_cast<std::size_t>(field)].size : 0;
}

int NDataModelBaseDataSet::SetFieldPK(int field, int flag) {
  if (!HasField(field)) return 0;
  fields_[static_cast<std::size_t>(field)].pk = flag != 0;
  return 1;
}

BOOL NDataModelBaseDataSet::IsPK(int field) const {
  return HasField(field) && fields_[static_cast<std::size_t>(field)].pk;
}

int NDataModelBaseDataSet::SetUpdateAsBlobFiled(int field, int flag) {
  if (!HasField(field)) return 0;
  fields_[static_cast<std::size_t>(field)].blob = flag != 0;
  return 1;
}

BOOL NDataModelBaseDataSet::IsUpdateAsBlobFiled(int field) const {
  return HasField(field) && fields_[static_cast<std::size_t>(field)].blob;
}

bool NDataModelBaseDataSet::IsBytesField(int field) const {
  if (!HasField(field)) return true;
  const Field& f = fields_[static_cast<std::size_t>(field)];
  if (f.type == FieldType_FixedText) return false;
  if (f.type == FieldType_Text) return f.blob;
  return true;
}

void NDataModelBaseDataSet::CopyFieldModel(const NDataModelBaseDataSet& other) {
  if (this == &other) return;
  fields_ = other.fields_;
  byName_ = other.byName_;
  table_ = other.table_;
}
