// The field model of a data set: named, typed fields numbered from 0, key and
// blob flags, and the table the set stands for. Sets that copy a model share
// it until one of them changes it: a view made per component then costs no
// copy of the field names and their index.
#pragma once

#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

#include "CObject.h"
#include "CString.h"
#include "KtExport.h"
#include "MfcTypes.h"
#include "NDataTypes.h"

class KT_EXPORT NDataModelBaseDataSet : public CObject {
  DECLARE_DYNCREATE(NDataModelBaseDataSet)

 public:
  NDataModelBaseDataSet() = default;
  ~NDataModelBaseDataSet() override = default;

  // Schemas declare their fields here; the base declares none.
  virtual int InitFieldStr() { return GetFieldCount(); }

  // Declares the next field and returns its index. Types 3, 6, 1 and 15 are
  // the known ones; any other is kept and its cells hold bytes. For type 1 the
  // size is the length in characters.
  int AddField(const CString& name, int type, int size);
  int GetFieldCount() const { return static_cast<int>(model_->fields.size()); }
  // Empty text for an index out of range.
  CString GetFieldName(int field) const;
  // The 0-based index of a field (names compare without ASCII case), -1 when
  // there is none.
  int GetFieldIndex(const CString& name) const;
  int GetColNum(const CString& name) const { return GetFieldIndex(name); }
  // The declared type, 0 for a field out of range.
  int GetFieldDataType(int field) const;
  int GetFieldDataType(const CString& name) const { return GetFieldDataType(GetFieldIndex(name)); }
  // The reported size: (n + 1) * 2 for fixed text of n characters, the
  // declared size for other types, 0 out of range.
  int GetFieldSize(int field) const;
  int GetFieldSize(const CString& name) const { return GetFieldSize(GetFieldIndex(name)); }
  // The size as declared (characters for type 1).
  int GetFieldDeclaredSize(int field) const;

  // Primary-key flags; 0 for a field out of range.
  int SetFieldPK(int field, int flag);
  int SetFieldPK(const CString& name, int flag) { return SetFieldPK(GetFieldIndex(name), flag); }
  BOOL IsPK(int field) const;
  BOOL IsPK(const CString& name) const { return IsPK(GetFieldIndex(name)); }

  // Fields written to the database as bytes rather than text.
  int SetUpdateAsBlobFiled(const CString& name, int flag) { return SetUpdateAsBlobFiled(GetFieldIndex(name), flag); }
  int SetUpdateAsBlobFiled(int field, int flag);
  BOOL IsUpdateAsBlobFiled(int field) const;
  BOOL IsUpdateAsBlobFiled(const CString& name) const { return IsUpdateAsBlobFiled(GetFieldIndex(name)); }

  void SetTableName(const CString& name) { Writable().table = name; }
  const CString& GetTableName() const { return model_->table; }

  // Copies the fields, their flags and the table name of another set,
  // replacing this set's own.
  void CopyFieldModel(const NDataModelBaseDataSet& other);

 protected:
  struct Field {
    CString name;
    int type = 0;
    int size = 0;  // as declared
    bool pk = false;
    bool blob = false;
  };
  const std::vector<Field>& Fields() const { return model_->fields; }
  bool HasField(int field) const { return field >= 0 && field < GetFieldCount(); }
  // Whether cells of the field hold bytes rather than text when set raw.
  bool IsBytesField(int field) const;

 private:
  struct Model {
    std::vector<Field> fields;
    std::unordered_map<std::wstring, int> byName;  // folded name -> first field
    CString table;
  };
  static std::wstring FoldName(const CString& name);
  static const std::shared_ptr<Model>& EmptyModel();
  // The model for a change: copied first when another set shares it.
  Model& Writable();
  const Field& FieldAt(int field) const { return model_->fields[static_cast<std::size_t>(field)]; }

  std::shared_ptr<Model> model_ = EmptyModel();
};
