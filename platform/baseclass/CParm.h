// Parameter records as the host's expression and drawing code takes them.
#pragma once

#include <vector>

#include "CString.h"
#include "KtExport.h"

class KT_EXPORT CParm {
 public:
  // The codes are the data's (1, 2 and 3 in the stored tables); the record
  // only carries them.
  enum ParmType : int {};

  CParm() = default;
  CParm(const CString& name, const CString& value, const CString& des) : name_(name), value_(value), des_(des) {}

  void SetParm(const CString& name, const CString& value, const CString& des, int type) {
    name_ = name;
    value_ = value;
    des_ = des;
    type_ = static_cast<ParmType>(type);
  }
  // An integer value is kept as its decimal text.
  void SetParm(const CString& name, int value, const CString& des, int type);

  void SetParmName(const CString& name) { name_ = name; }
  void SetParmValue(const CString& value) { value_ = value; }
  void SetDes(const CString& des) { des_ = des; }
  void SetType(int type) { type_ = static_cast<ParmType>(type); }
  void SetInvalidMsg(const CString& message) { invalidMsg_ = message; }
  void SetInsertValue(const CString& value) { insertValue_ = value; }
  void SetInsertExpress(const CString& expression) { insertExpress_ = expression; }

  const CString& GetParmName() const { return name_; }
  const CString& GetParmValue() const { return value_; }
  const CString& GetDes() const { return des_; }
  ParmType GetType() const { return type_; }
  const CString& GetInvalidMsg() const { return invalidMsg_; }
  const CString& GetInsertValue() const { return insertValue_; }
  const CString& GetInsertExpress() const { return insertExpress_; }

 private:
  CString name_;
  CString value_;
  CString des_;
  ParmType type_ = ParmType{};
  CString invalidMsg_;
  CString insertValue_;
  CString insertExpress_;
};

// A list of parameter records in the order they were added.
class KT_EXPORT CParms {
 public:
  // Stores a copy; returns its index.
  int Add(const CParm& parm) {
    parms_.push_back(parm);
    return static_cast<int>(parms_.size()) - 1;
  }
  int GetCount() const { return static_cast<int>(parms_.size()); }
  int GetSize() const { return GetCount(); }
  // An index out of range throws std::out_of_range.
  const CParm& GetAt(int index) const { return parms_.at(static_cast<std::size_t>(index)); }
  CParm& GetAt(int index) { return parms_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<CParm> parms_;
};
