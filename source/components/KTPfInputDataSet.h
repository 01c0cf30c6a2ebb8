// The input layouts of the flat (tabular) rebar methods for beams and
// columns. The library declares them and packs them into the input blob of
// rebar components; the host's editors and calculators fill and read them.
#pragma once

#include "CKT_StorageDataSet.h"
#include "KtExport.h"
#include "TableSchema.h"

// One list feeds both the constants in CFieldInfo and the columns that InitFieldStr declares, so
// the two cannot drift apart. Position matters: id_Idx is 0 and lfg_Idx is 44, and a row inserted
// in the middle shifts the index of each one behind it. The first two entries of a row are the C++
// name and the stored name, which may differ in case, as with MaxDia and "maxdia".
#define KT_LIANG_INPUT_COLUMNS(X)                                  \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)                  \
  X(xh, "xh", FieldType_Text, 0, 0)                                \
  X(kh, "kh", FieldType_Integer, 6, 0)                             \
  X(bg, "bg", FieldType_Text, 0, 0)                                \
  X(a1, "a1", FieldType_Text, 0, 0)                                \
  X(a2, "a2", FieldType_Text, 0, 0)                                \
  X(a3, "a3", FieldType_Text, 0, 0)                                \
  X(a4, "a4", FieldType_Text, 0, 0)                                \
  X(kc, "kc", FieldType_Text, 0, 0)                                \
  X(jmlx, "jmlx", FieldType_Text, 0, 0)                            \
  X(jmlxnr, "jmlxnr", FieldType_Text, 0, 0)                        \
  X(jm, "jm", FieldType_Text, 0, 0)                                \
  X(leftwidth, "leftwidth", FieldType_Text, 0, 0)                  \
  X(stcj, "stcj", FieldType_Text, 0, 0)                            \
  X(sbzzzgj, "sbzzzgj", FieldType_Text, 0, 0)                      \
  X(sbkzgj, "sbkzgj", FieldType_Text, 0, 0)                        \
  X(sbyzzgj, "sbyzzgj", FieldType_Text, 0, 0)                      \
  X(xbtcj, "xbtcj", FieldType_Text, 0, 0)                          \
  X(xbgj, "xbgj", FieldType_Text, 0, 0)                            \
  X(cmyj, "cmyj", FieldType_Text, 0, 0)                            \
  X(cmlj, "cmlj", FieldType_Text, 0, 0)                            \
  X(kj, "kj", FieldType_Text, 0, 0)                                \
  X(cljj, "cljj", FieldType_Text, 0, 0)                            \
  X(cljj2, "cljj2", FieldType_Text, 0, 0)                          \
  X(dj, "dj", FieldType_Text, 0, 0)                                \
  X(dj2, "dj2", FieldType_Text, 0, 0)                              \
  X(gjjm, "gjjm", FieldType_Text, 0, 0)                            \
  X(yc, "yc", FieldType_Text, 0, 0)                                \
  X(yg, "yg", FieldType_Text, 0, 0)                                \
  X(jygj, "jygj", FieldType_Text, 0, 0)                            \
  X(qtgj, "qtgj", FieldType_Text, 0, 0)                            \
  X(qtgjcontent, "qtgjcontent", FieldType_Text, 0, 0)              \
  X(jd, "jd", FieldType_Text, 0, 0)                                \
  X(hc, "hc", FieldType_Text, 0, 0)                                \
  X(zdInfo, "zdinfo", FieldType_Text, 0, 0)                        \
  X(zzzType, "zzztype", FieldType_Text, 0, 0)                      \
  X(yzzType, "yzztype", FieldType_Text, 0, 0)                      \
  X(zzzcomid, "zzzcomid", FieldType_Integer, 0, 0)                 \
  X(yzzcomid, "yzzcomid", FieldType_Integer, 0, 0)                 \
  X(zzctjl, "zzctjl", FieldType_Text, 0, 0)                        \
  X(yzctjl, "yzctjl", FieldType_Text, 0, 0)                        \
  X(zzzk, "zzzk", FieldType_Text, 0, 0)                            \
  X(yzzk, "yzzk", FieldType_Text, 0, 0)                            \
  X(MaxDia, "maxdia", FieldType_Text, 0, 0)                        \
  X(lfg, "lfg", FieldType_Text, 0, 0)

// Beam input: version 2, key `id`, table name "ComCalParmsSet", 45 fields.
class KT_EXPORT CKTLiangInputDataSet : public CKT_StorageDataSet {
 public:
  struct KT_EXPORT CFieldInfo {
    // InitFieldStr passes the address of this string, so it has to be an object and not a bare
    // literal.
    static inline const CString table_name{L"ComCalParmsSet"};
    // Also supplies Columns(), the list that InitFieldStr hands to KtDeclareColumns.
    KT_COLUMNS(KT_LIANG_INPUT_COLUMNS, _Idx)
  };
  // InitFieldStr puts this number on the set; it belongs to the beam layout alone and is
  // independent of the column layout's version.
  static constexpr int kVersion = 2;

  CKTLiangInputDataSet() = default;
  ~CKTLiangInputDataSet() override;

  // C++ does not dispatch to this override while a base constructor runs, so a newly constructed
  // set lacks these columns until InitFieldStr is called on the finished object. Fill or read it
  // only after that.
  int InitFieldStr() override;
};

// Works like the beam list, with indexes from id_Idx 0 to dibg_Idx 18, but shared names do not
// mean shared types: xh is an integer here and text in the beam layout. Within this list dbg is a
// double while dibg is text. No row carries a key flag, so id is an ordinary column here.
#define KT_PF_ZHU_COLUMNS(X)                   \
  X(id, "id", FieldType_Integer, 0, 0)         \
  X(xh, "xh", FieldType_Integer, 0, 0)         \
  X(cc, "cc", FieldType_Text, 0, 0)            \
  X(dbg, "dbg", FieldType_Double, 0, 0)        \
  X(cg, "cg", FieldType_Text, 0, 0)            \
  X(jdg, "jdg", FieldType_Text, 0, 0)          \
  X(tqd, "tqd", FieldType_Text, 0, 0)          \
  X(jmcc, "jmcc", FieldType_Text, 0, 0)        \
  X(jj, "jj", FieldType_Text, 0, 0)            \
  X(bbzbj, "bbzbj", FieldType_Text, 0, 0)      \
  X(hbzbj, "hbzbj", FieldType_Text, 0, 0)      \
  X(qbzj, "qbzj", FieldType_Text, 0, 0)        \
  X(kj, "kj", FieldType_Text, 0, 0)            \
  X(kjzh, "kjzh", FieldType_Text, 0, 0)        \
  X(kjzhlx, "kjzhlx", FieldType_Text, 0, 0)    \
  X(kjjmq, "kjjmq", FieldType_Text, 0, 0)      \
  X(bhc, "bhc", FieldType_Text, 0, 0)          \
  X(qtgj, "qtgj", FieldType_Text, 0, 0)        \
  X(dibg, "dibg", FieldType_Text, 0, 0)

// Column input: version 1, no key, no table name, 19 fields.
class KT_EXPORT CKTPf_ZhuDataSet : public CKT_StorageDataSet {
 public:
  // Has no table_name, unlike its beam counterpart, which is why InitFieldStr passes null for it.
  struct KT_EXPORT CFieldInfo {
    KT_COLUMNS(KT_PF_ZHU_COLUMNS, _Idx)
    // Fields of the column graph layout only, never of this one.
    static inline const CString bFillGjxx{L"bfillgjxx"};
    // This name and those after it are plain strings outside KT_PF_ZHU_COLUMNS, so Columns()
    // leaves them out and they have no _Idx constant. Moving one into the list would add a column
    // to the layout.
    static inline const CString bjmcz{L"bjmcz"};
    static inline const CString bjmjcz{L"bjmjcz"};
    static inline const CString jdygj{L"jdygj"};
    static inline const CString cjgj{L"cjgj"};
    static inline const CString xbck{L"xbck"};
    static inline const CString sbck{L"sbck"};
  };
  // Counts the column layout only; a change to the beam layout leaves it alone.
  static constexpr int kVersion = 1;

  CKTPf_ZhuDataSet() = default;
  ~CKTPf_ZhuDataSet() override;

  // As with the beam set, the columns exist only once this has run on the constructed object.
  int InitFieldStr() override;
};
