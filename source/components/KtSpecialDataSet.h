// Factory of the input layouts packed into the input blob of rebar
// components, one per kind of component. Every function returns a new, empty
// set with its fields declared, owned by the caller (deleted through its
// virtual destructor).
#pragma once

#include "CKT_StorageDataSet.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_PF_ANZHU_COLUMNS(X)                             \
  X(id, "id", FieldType_Integer, 0, 0)                     \
  X(xh, "xh", FieldType_Integer, 0, 0)                     \
  X(cc, "cc", FieldType_Text, 0, 0)                        \
  X(dbg, "dbg", FieldType_Text, 0, 0)                      \
  X(cg, "cg", FieldType_Text, 0, 0)                        \
  X(jdg, "jdg", FieldType_Text, 0, 0)                      \
  X(tqd, "tqd", FieldType_Text, 0, 0)                      \
  X(jmcc, "jmcc", FieldType_Text, 0, 0)                    \
  X(qbzj, "qbzj", FieldType_Text, 0, 0)                    \
  X(VectorParms, "vectorparms", FieldType_Text, 0, 0)      \
  X(JMLX, "jmlx", FieldType_Text, 0, 0)                    \
  X(bhc, "bhc", FieldType_Text, 0, 0)                      \
  X(qtgj, "qtgj", FieldType_Text, 0, 0)

// Hidden-column input.
struct KT_EXPORT CKT_PfAnZhu {
  KT_COLUMNS(KT_PF_ANZHU_COLUMNS, _Idx)
};

#define KT_PF_FAJI_COLUMNS(X)                       \
  X(nothing1, "nothing1", FieldType_Integer, 0, 0)  \
  X(nothing2, "nothing2", FieldType_Text, 0, 0)     \
  X(nothing3, "nothing3", FieldType_Text, 0, 0)     \
  X(wzsm, "wzsm", FieldType_Text, 0, 0)             \
  X(dbgz, "dbgz", FieldType_Text, 0, 0)             \
  X(dbgzbh, "dbgzbh", FieldType_Text, 0, 0)         \
  X(dbgzbh2, "dbgzbh2", FieldType_Text, 0, 0)       \
  X(bh, "bh", FieldType_Text, 0, 0)                 \
  X(gjlb, "gjlb", FieldType_Text, 0, 0)             \
  X(gjxx, "gjxx", FieldType_Text, 0, 0)             \
  X(bzjc, "bzjc", FieldType_Text, 0, 0)             \
  X(zzk1, "zzk1", FieldType_Text, 0, 0)             \
  X(zzk2, "zzk2", FieldType_Text, 0, 0)             \
  X(fbfw, "fbfw", FieldType_Text, 0, 0)             \
  X(gs, "gs", FieldType_Text, 0, 0)                 \
  X(index, "index", FieldType_Integer, 0, 0)        \
  X(srcd1, "srcd1", FieldType_Text, 0, 0)           \
  X(srcd2, "srcd2", FieldType_Text, 0, 0)           \
  X(gc1, "gc1", FieldType_Text, 0, 0)               \
  X(gc2, "gc2", FieldType_Text, 0, 0)               \
  X(pd1, "pd1", FieldType_Text, 0, 0)               \
  X(pd2, "pd2", FieldType_Text, 0, 0)               \
  X(xlbh1, "xlbh1", FieldType_Text, 0, 0)           \
  X(xlbh2, "xlbh2", FieldType_Text, 0, 0)           \
  X(GJMode, "gjmode", FieldType_Integer, 0, 0)

// Raft input.
struct KT_EXPORT CKT_PfFaJi {
  KT_COLUMNS(KT_PF_FAJI_COLUMNS, _Idx)
};

#define KT_PF_BAN_COLUMNS(X)                        \
  X(nothing1, "nothing1", FieldType_Integer, 0, 0)  \
  X(nothing2, "nothing2", FieldType_Text, 0, 0)     \
  X(nothing3, "nothing3", FieldType_Text, 0, 0)     \
  X(gs, "gs", FieldType_Text, 0, 0)                 \
  X(wzsm, "wzsm", FieldType_Text, 0, 0)             \
  X(gjlb, "gjlb", FieldType_Text, 0, 0)             \
  X(gjxx, "gjxx", FieldType_Text, 0, 0)             \
  X(zzlx, "zzlx", FieldType_Text, 0, 0)             \
  X(yzlx, "yzlx", FieldType_Text, 0, 0)             \
  X(zzk1, "zzk1", FieldType_Text, 0, 0)             \
  X(zzk2, "zzk2", FieldType_Text, 0, 0)             \
  X(bzjc, "bzjc", FieldType_Text, 0, 0)             \
  X(bh, "bh", FieldType_Text, 0, 0)                 \
  X(bh1, "bh1", FieldType_Text, 0, 0)               \
  X(bh2, "bh2", FieldType_Text, 0, 0)               \
  X(fbfw, "fbfw", FieldType_Text, 0, 0)             \
  X(index, "index", FieldType_Integer, 0, 0)        \
  X(GJMode, "gjmode", FieldType_Integer, 0, 0)

// Slab input.
struct KT_EXPORT CKT_PfBan {
  KT_COLUMNS(KT_PF_BAN_COLUMNS, _Idx)
};

class KT_EXPORT CKtSpecialDataSet {
 public:
  CKtSpecialDataSet() = default;
  virtual ~CKtSpecialDataSet() = default;

  // Beam input, a CKTLiangInputDataSet (version 2).
  static NDataModelDataSet* GetPfliangDataSet();
  // Column input, a CKTPf_ZhuDataSet (version 1).
  static NDataModelDataSet* GetPfZhuDataSet();
  // Hidden-column, raft and slab input: storage sets of version 1.
  static NDataModelDataSet* GetPfAnZhuDataSet();
  static NDataModelDataSet* GetPfFajiDataSet();
  static NDataModelDataSet* GetPfBanDataSet();
  // The parameters of a diagram-drawn component, a CProject_VectorParmsTable.
  static NDataModelDataSet* GetVectorGraphParms();
};
