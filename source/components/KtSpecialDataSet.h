// Factory of the data sets of the host's editors: the input layouts packed
// into the input blob of rebar components, one per kind of component, the
// layouts of the diagram-driven editors, and the grid style of a parameter
// group with its help texts. Every function returns a new set with its
// fields declared, owned by the caller (deleted through its virtual
// destructor).
#pragma once

#include "CKT_StorageDataSet.h"
#include "CString.h"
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

#define KT_PF_TJ_COLUMNS(X)                         \
  X(nothing1, "nothing1", FieldType_Integer, 0, 0)  \
  X(nothing2, "nothing2", FieldType_Text, 0, 0)     \
  X(nothing3, "nothing3", FieldType_Text, 0, 0)     \
  X(gs, "gs", FieldType_Text, 0, 0)                 \
  X(tjk, "tjk", FieldType_Text, 0, 0)               \
  X(tjdlcd, "tjdlcd", FieldType_Text, 0, 0)         \
  X(gjlb, "gjlb", FieldType_Text, 0, 0)             \
  X(gjxx, "gjxx", FieldType_Text, 0, 0)             \
  X(zzlx, "zzlx", FieldType_Text, 0, 0)             \
  X(yzlx, "yzlx", FieldType_Text, 0, 0)             \
  X(zzk1, "zzk1", FieldType_Text, 0, 0)             \
  X(zzk2, "zzk2", FieldType_Text, 0, 0)             \
  X(Ln, "ln", FieldType_Text, 0, 0)                 \
  X(fbfw, "fbfw", FieldType_Text, 0, 0)             \
  X(index, "index", FieldType_Integer, 0, 0)

// Statistics input.
struct KT_EXPORT CKT_PfTJ {
  KT_COLUMNS(KT_PF_TJ_COLUMNS, _Idx)
};

#define KT_QTGJ_COLUMNS(X)                            \
  X(index, "index", FieldType_Integer, 0, 0)          \
  X(th, "th", FieldType_Integer, 0, 0)                \
  X(gj, "gj", FieldType_Text, 0, 0)                   \
  X(jt, "jt", FieldType_Integer, 0, 0)                \
  X(JTParms, "jtparms", FieldType_Text, 0, 0)         \
  X(JTFormula, "jtformula", FieldType_Text, 0, 0)     \
  X(xl, "xl", FieldType_Integer, 0, 0)

// Other rebar of a component: shape number, bar, formula and parameters.
struct KT_EXPORT CKT_QTGJ {
  KT_COLUMNS(KT_QTGJ_COLUMNS, _Idx)
};

#define KT_GRAPH_HJD_COLUMNS(X)                        \
  X(gjlb, "gjlb", FieldType_Text, 0, 0)                \
  X(gjxx, "gjxx", FieldType_Text, 0, 0)                \
  X(bzjc, "bzjc", FieldType_Text, 0, 0)                \
  X(comtype, "comtype", FieldType_FixedText, 1, 0)     \
  X(hjdk, "hjdk", FieldType_Text, 0, 0)                \
  X(Bc, "bc", FieldType_Text, 0, 0)                    \
  X(Hc, "hc", FieldType_Text, 0, 0)                    \
  X(gs, "gs", FieldType_Integer, 0, 0)

// Diagram-driven editor of post-cast strips.
struct KT_EXPORT CKT_GraphHJD {
  KT_COLUMNS(KT_GRAPH_HJD_COLUMNS, _Idx)
};

#define KT_GRAPH_JSJ_COLUMNS(X)              \
  X(gjlb, "gjlb", FieldType_Text, 0, 0)      \
  X(hd, "hd", FieldType_Text, 0, 0)          \
  X(gjxx, "gjxx", FieldType_Text, 0, 0)      \
  X(Ln, "ln", FieldType_Text, 0, 0)          \
  X(jpk1, "jpk1", FieldType_Text, 0, 0)      \
  X(jpk2, "jpk2", FieldType_Text, 0, 0)      \
  X(h1, "h1", FieldType_Text, 0, 0)          \
  X(h2, "h2", FieldType_Text, 0, 0)          \
  X(pd1, "pd1", FieldType_Text, 0, 0)        \
  X(pd2, "pd2", FieldType_Text, 0, 0)        \
  X(gjdd, "gjdd", FieldType_Text, 0, 0)      \
  X(gs, "gs", FieldType_Text, 0, 0)

// Diagram-driven editor of sumps.
struct KT_EXPORT CKT_GraphJSJ {
  KT_COLUMNS(KT_GRAPH_JSJ_COLUMNS, _Idx)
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

  // The grid style of one parameter group of a component type joined with
  // its help texts (rows without a help row of the same parameter and type
  // are left out), by sort order: a CKTGridStyleTable with the three text
  // fields chname, chvalue and exp appended, attached to the system
  // database. Null while the system database is not open; without rows when
  // the query fails.
  static NDataModelDataSet* GetDataSet(int const& comType, int const& groupId);

  // Statistics input, other-item details and other rebar: plain sets.
  static NDataModelDataSet* GetPFTJDataSet();
  static NDataModelDataSet* GetEditOtherItemDetailDataSet();
  static NDataModelDataSet* GetQTGJDataSet();
  // The column layout of the diagram-driven column editor: the 19 column
  // input fields (dbg as text) and seven more.
  static NDataModelDataSet* GetGrahpPfZhuDataSet();
  // Diagram-driven editors of post-cast strips, capping beams, cantilever
  // slabs and sumps: storage sets of version 1.
  static NDataModelDataSet* GetGraphHJDDataSet();
  static NDataModelDataSet* GetGraphYaDingDataSet();
  static NDataModelDataSet* GetGraphLanBanDataSet();
  static NDataModelDataSet* GetGraphJSJDataSet();

  // Lap-splice forms have no special set: always empty text.
  static CString GetDjxs(int, int);
};
