// Section schemes of post-cast strips: the default scheme of each member kind
// as an in-memory data set for the host, and a stored scheme read back,
// either the one scheme of a stored set or the scheme whose size range holds
// a given width and height.
//
// A scheme set has five text fields: the scheme name, its size range (a
// width range and a height range joined by "|", like
// "200<=B<=350|400<=H<=800", or empty), the XML text of its item set (a
// "hjdfaceinfo" data set), the id of the section's component diagram and the
// XML text of a diagram-parameter set.
#pragma once

#include "CString.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

class KT_EXPORT CHjdDataSetOpr {
 public:
  // The member kinds; the host passes them by value.
  enum CType : int {
    CType_Liang = 0,    // beam
    CType_Ban = 1,      // slab
    CType_Qiang = 2,    // wall
    CType_JcLiang = 3,  // foundation beam
    CType_FaBan1 = 4,   // raft slab, first form
    CType_FaBan2 = 5,   // raft slab, second form
  };

  struct KT_EXPORT constdata {
    // The fields of a scheme set.
    static inline const CString FAName{L"faname"};
    static inline const CString FAContent{L"facontent"};
    static inline const CString MainFace{L"mainface"};
    static inline const CString VectorID{L"vectorid"};
    static inline const CString VectorParm{L"vectorparm"};
    // The item keys of the schemes.
    static inline const CString HJD1{L"HJD1"}, HJD2{L"HJD2"}, HJD3{L"HJD3"}, HJD4{L"HJD4"}, HJD5{L"HJD5"},
        HJD6{L"HJD6"}, HJD7{L"HJD7"}, HJD8{L"HJD8"}, HJD9{L"HJD9"}, HJD10{L"HJD10"}, HJD11{L"HJD11"}, HJD12{L"HJD12"},
        HJD13{L"HJD13"}, HJD14{L"HJD14"}, HJD15{L"HJD15"}, HJD16{L"HJD16"}, HJD17{L"HJD17"}, HJD18{L"HJD18"},
        HJD19{L"HJD19"}, HJD20{L"HJD20"}, HJD21{L"HJD21"}, HJD22{L"HJD22"}, HJD23{L"HJD23"}, HJD24{L"HJD24"},
        HJD25{L"HJD25"}, HJD26{L"HJD26"}, HJD27{L"HJD27"};
    // The component diagrams of the sections (library diagrams).
    static inline const CString LiangVectorID{L"80905"};
    static inline const CString JcLiangVectorID{L"80903"};
    static inline const CString BanVectorID{L"80906"};
    static inline const CString QiangVectorID{L"80904"};
    static inline const CString FaBanVectorID1{L"80901"};
    static inline const CString FaBanVectorID2{L"80902"};
    // The name of every default scheme.
    static inline const CString FanName1{L"方案一"};
  };

  CHjdDataSetOpr() = default;
  ~CHjdDataSetOpr() = default;

  // A new, empty scheme set; the caller owns it.
  static NDataModelDataSet* GetTotalDataSet();
  // A new, empty item set; the caller owns it.
  static NDataModelDataSet* GetMainFaceDataSet();
  // The default scheme of the member kind, or null for a value outside the
  // kinds; the caller owns it.
  static NDataModelDataSet* GetDataSet(CType type);
  // Reads a stored set of exactly one scheme: its item set into mainFace and
  // its diagram parameters into vectorParm. 1, or 0 for an empty text or a
  // set of any other row count (nothing loaded).
  static int GetDataSet(CString text, NDataModelDataSet* mainFace, NDataModelDataSet* vectorParm);
  // Reads the first scheme, in row order, whose size range holds the width
  // and the height (bounds included). 1, or 0 when none does (nothing
  // loaded). A range without both parts never fits.
  static int GetDataSet(const int& width, const int& height, CString text, NDataModelDataSet* mainFace,
                        NDataModelDataSet* vectorParm);

 private:
  // Appends the item row of the key, its texts from the system table; bh
  // "-1" keeps the system row's bh.
  static void InsertRow(NDataModelDataSet* items, const CString& key, const CString& bh);
  static NDataModelDataSet* GetLiangDataSet();
  static NDataModelDataSet* GetBanDataSet();
  static NDataModelDataSet* GetQiangDataSet();
  static NDataModelDataSet* GetJcLiangDatSet();
  static NDataModelDataSet* GetFaBan1();
  static NDataModelDataSet* GetFaBan2();
  // The bounds of the width ("B") or height ("H") part of a range: 1, or 0
  // when the part has no letter or no upper bound.
  static int GetMinMaxWidth(CString range, int& min, int& max);
  static int GetMinMaxHeight(CString range, int& min, int& max);
};
