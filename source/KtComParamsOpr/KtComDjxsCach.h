// Caches of the lap-splice forms of components, for calculate-steel mode:
// a component's ranges are read once, at its first lookup, from its "DJXS"
// parameter (CComponentsContainer::GetComParm_DJXSDataSet), and kept for the
// life of the cache; later edits of the component are not seen.
//
// Diameters are looked up by key, the diameter in tenths of a millimetre
// truncated toward zero. The key overloads take a CKtDjxsKey so that a
// whole diameter (GetDjxs(id, 12, 0)) is never read as a key.
//
// Not thread-safe: every call comes from the host's thread.
#pragma once

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CString.h"
#include "Collections.h"
#include "KtExport.h"

// A diameter in tenths of a millimetre.
struct KT_EXPORT CKtDjxsKey {
  explicit CKtDjxsKey(int tenths) : tenths(tenths) {}
  // The key of a diameter in millimetres, truncated toward zero; diameters
  // beyond the int range (and NaN) give the largest or smallest key.
  static CKtDjxsKey FromMillimetres(double diameter);
  int tenths;
};

// The cache the batch state holds in calculate-steel mode. Each range keeps
// its upper bound only: the first range, in stored order, whose upper bound
// reaches the key answers, so a diameter below the first range takes that
// range's forms and one above every range answers 1.
class KT_EXPORT CKtComDjxsCach_V2 {
 public:
  struct Range {
    int upper;  // upper bound x 10
    int spvalue;
    int szvalue;
  };

  CKtComDjxsCach_V2() = default;
  CKtComDjxsCach_V2(const CKtComDjxsCach_V2&) = delete;
  CKtComDjxsCach_V2& operator=(const CKtComDjxsCach_V2&) = delete;

  // spvalue (vertical 0) or szvalue of the component's range for the
  // diameter; 1 when no range reaches it.
  int GetDjxs(int comId, double diameter, int vertical);
  int GetDjxs(int comId, const CString& diameter, int vertical);
  int GetDjxs(int comId, CKtDjxsKey key, int vertical);

  // Reads the component's ranges and keeps them under its id.
  void LoadComType(int comId);
  // Appends the component's well-formed ranges ("lower-upper") in row order.
  static void ParseDjxsDataSet(int comId, std::vector<Range>& ranges);

 private:
  std::unordered_map<int, std::vector<Range>> m_mapComDjxs;
};

// The earlier form of the cache: for each component it works out, at its
// first lookup, the forms of every bar diameter of the project's unit-weight
// table (read once), and answers only those diameters exactly. A listed
// diameter that no range holds takes the first range's forms; a diameter
// that is not listed answers 1.
class KT_EXPORT CKtComDjxsCach {
 public:
  CKtComDjxsCach() = default;
  CKtComDjxsCach(const CKtComDjxsCach&) = delete;
  CKtComDjxsCach& operator=(const CKtComDjxsCach&) = delete;

  int GetDjxs(int comId, double diameter, int vertical);
  int GetDjxs(int comId, const CString& diameter, int vertical);
  int GetDjxs(int comId, CKtDjxsKey key, int vertical);
  // Forgets the diameter list and every component.
  void Clear();

 private:
  struct Range {
    int lower;  // bounds x 10
    int upper;
    int spvalue;
    int szvalue;
  };
  // key -> (spvalue, szvalue)
  using Forms = std::map<int, std::pair<int, int>>;

  void LoadComponent(int comId);

  CUIntArray m_DiaArr;  // tenths of a millimetre, ascending
  std::map<int, Forms> m_mapComDjxs;
};
