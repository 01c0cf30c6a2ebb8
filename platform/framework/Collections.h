// The framework's array and map classes over the standard containers. Every
// index is checked: one out of range throws std::out_of_range.
#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "CString.h"
#include "KtExport.h"
#include "MfcTypes.h"

template <typename TYPE, typename ARG_TYPE = const TYPE&>
class KT_EXPORT CArray {
 public:
  CArray() = default;
  virtual ~CArray() = default;
  CArray(const CArray&) = default;
  CArray& operator=(const CArray&) = default;

  INT_PTR GetSize() const { return static_cast<INT_PTR>(v_.size()); }
  INT_PTR GetCount() const { return GetSize(); }
  bool IsEmpty() const { return v_.empty(); }
  INT_PTR GetUpperBound() const { return GetSize() - 1; }
  // A positive growBy sets aside room for that many more elements now, so
  // that as many Adds allocate nothing.
  void SetSize(INT_PTR size, INT_PTR growBy = -1) {
    if (size < 0) throw std::out_of_range("CArray::SetSize");
    if (growBy > 0) v_.reserve(static_cast<std::size_t>(size) + static_cast<std::size_t>(growBy));
    v_.resize(static_cast<std::size_t>(size));
  }
  void FreeExtra() { v_.shrink_to_fit(); }
  void RemoveAll() { v_.clear(); }

  const TYPE& GetAt(INT_PTR i) const { return v_.at(Index(i)); }
  TYPE& GetAt(INT_PTR i) { return v_.at(Index(i)); }
  TYPE& ElementAt(INT_PTR i) { return v_.at(Index(i)); }
  void SetAt(INT_PTR i, ARG_TYPE value) { v_.at(Index(i)) = value; }
  void SetAtGrow(INT_PTR i, ARG_TYPE value) {
    if (i < 0) throw std::out_of_range("CArray::SetAtGrow");
    TYPE copy(value);  // value may be one of our elements; growing moves them
    if (static_cast<std::size_t>(i) >= v_.size()) v_.resize(static_cast<std::size_t>(i) + 1);
    v_[static_cast<std::size_t>(i)] = std::move(copy);
  }
  const TYPE& operator[](INT_PTR i) const { return GetAt(i); }
  TYPE& operator[](INT_PTR i) { return ElementAt(i); }
  const TYPE* GetData() const { return v_.data(); }
  TYPE* GetData() { return v_.data(); }

  INT_PTR Add(ARG_TYPE value) {
    v_.push_back(value);
    return GetSize() - 1;
  }
  INT_PTR Append(const CArray& other) {
    const INT_PTR at = GetSize();
    if (&other == this) {
      // Inserting a vector's own range into itself is not allowed.
      const std::vector<TYPE> copy(v_);
      v_.insert(v_.end(), copy.begin(), copy.end());
    } else {
      v_.insert(v_.end(), other.v_.begin(), other.v_.end());
    }
    return at;
  }
  void Copy(const CArray& other) { v_ = other.v_; }
  void InsertAt(INT_PTR i, ARG_TYPE value, INT_PTR count = 1) {
    if (i < 0 || count < 0) throw std::out_of_range("CArray::InsertAt");
    const TYPE copy(value);  // value may be one of our elements; growing moves them
    if (static_cast<std::size_t>(i) > v_.size()) v_.resize(static_cast<std::size_t>(i));
    v_.insert(v_.begin() + i, static_cast<std::size_t>(count), copy);
  }
  void RemoveAt(INT_PTR i, INT_PTR count = 1) {
    if (i < 0 || count < 0 || static_cast<std::size_t>(i) > v_.size() ||
        static_cast<std::size_t>(count) > v_.size() - static_cast<std::size_t>(i))
      throw std::out_of_range("CArray::RemoveAt");
    v_.erase(v_.begin() + i, v_.begin() + i + count);
  }

  typename std::vector<TYPE>::const_iterator begin() const { return v_.begin(); }
  typename std::vector<TYPE>::const_iterator end() const { return v_.end(); }
  typename std::vector<TYPE>::iterator begin() { return v_.begin(); }
  typename std::vector<TYPE>::iterator end() { return v_.end(); }

 private:
  std::size_t Index(INT_PTR i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= v_.size()) throw std::out_of_range("CArray index");
    return static_cast<std::size_t>(i);
  }
  std::vector<TYPE> v_;
};

class KT_EXPORT CStringArray : public CArray<CString, const CString&> {
 public:
  INT_PTR Add(const CString& value) { return CArray::Add(value); }
  INT_PTR Add(const wchar_t* value) { return CArray::Add(CString(value)); }
};

// Holds UINT as the framework does; callers store negative codes through the
// cast and read them back with (int).
class KT_EXPORT CUIntArray : public CArray<UINT, UINT> {
 public:
  // Any integer, so that int, long and size_t arguments are not ambiguous.
  template <typename T, typename = std::enable_if_t<std::is_integral_v<T>>>
  INT_PTR Add(T value) {
    return CArray::Add(static_cast<UINT>(value));
  }
};

class KT_EXPORT CDWordArray : public CArray<DWORD, DWORD> {};
class KT_EXPORT CWordArray : public CArray<WORD, WORD> {};
class KT_EXPORT CByteArray : public CArray<BYTE, BYTE> {};

// Holds pointers it does not own.
class KT_EXPORT CPtrArray : public CArray<void*, void*> {};

// An ordered map: iteration runs in key order, which keeps results repeatable.
template <typename KEY, typename ARG_KEY, typename VALUE, typename ARG_VALUE>
class KT_EXPORT CMap {
 public:
  CMap() = default;
  // Nodes are allocated one at a time, so the allocation block size the
  // framework takes has nothing to size here.
  explicit CMap(INT_PTR blockSize) { static_cast<void>(blockSize); }
  virtual ~CMap() = default;

  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_.size()); }
  INT_PTR GetSize() const { return GetCount(); }
  bool IsEmpty() const { return m_.empty(); }
  void RemoveAll() { m_.clear(); }

  bool Lookup(ARG_KEY key, VALUE& value) const {
    auto it = m_.find(key);
    if (it == m_.end()) return false;
    value = it->second;
    return true;
  }
  void SetAt(ARG_KEY key, ARG_VALUE value) { m_[key] = value; }
  VALUE& operator[](ARG_KEY key) { return m_[key]; }
  bool RemoveKey(ARG_KEY key) { return m_.erase(key) > 0; }

  // Positions walk the map in key order; a removal invalidates them.
  POSITION GetStartPosition() const { return m_.empty() ? nullptr : ToPos(&*m_.begin()); }
  void GetNextAssoc(POSITION& pos, KEY& key, VALUE& value) const {
    if (!pos) throw std::out_of_range("CMap position");
    const Entry* entry = reinterpret_cast<const Entry*>(pos);
    key = entry->first;
    value = entry->second;
    auto next = m_.upper_bound(entry->first);
    pos = next == m_.end() ? nullptr : ToPos(&*next);
  }

  typename std::map<KEY, VALUE>::const_iterator begin() const { return m_.begin(); }
  typename std::map<KEY, VALUE>::const_iterator end() const { return m_.end(); }

 private:
  using Entry = typename std::map<KEY, VALUE>::value_type;
  static POSITION ToPos(const Entry* e) { return reinterpret_cast<POSITION>(const_cast<Entry*>(e)); }
  std::map<KEY, VALUE> m_;
};
