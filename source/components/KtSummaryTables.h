// Layouts of the summary tables the host fills for its editors: columns,
// continuous beams, isolated footings and walls, one row per member and
// floor. The library declares the fields; the host owns and fills the sets.
// The column-name constants are members of each class; the positions
// (INDEX1_Idx ...) follow the field order.
#pragma once

#include "CString.h"
#include "KtExport.h"
#include "NDbDataSet.h"
#include "TableSchema.h"

// The order of the entries fixes the positions: INDEX1_Idx is 0, FLOORSHOWID_Idx is 6 and
// ISJZBZ_Idx is 17. Inserting an entry shifts every position after it, so code built with the old
// constants would read the wrong field. The constant and the field name can differ: FLOORSHOWID
// stands for "showid" here.
#define KT_ZHUTABLE_COLUMNS(X)                          \
  X(INDEX1, "index1", FieldType_Integer, 0, 0)          \
  X(INDEX2, "index2", FieldType_Integer, 0, 0)          \
  X(ZHUNAME, "zhuname", FieldType_FixedText, 32, 0)     \
  X(BBG, "bbg", FieldType_Text, 0, 0)                   \
  X(TBG, "tbg", FieldType_Text, 0, 0)                   \
  X(FloorID, "floorid", FieldType_Integer, 0, 0)        \
  X(FLOORSHOWID, "showid", FieldType_Double, 0, 0)      \
  X(LCBH, "lcbh", FieldType_Text, 0, 0)                 \
  X(JMCC, "jmcc", FieldType_Text, 0, 0)                 \
  X(QBZJ, "qbzj", FieldType_Text, 0, 0)                 \
  X(JJ, "jj", FieldType_Text, 0, 0)                     \
  X(BBZBJ, "bbzbj", FieldType_Text, 0, 0)               \
  X(HBZBJ, "hbzbj", FieldType_Text, 0, 0)               \
  X(KJ, "kj", FieldType_Text, 0, 0)                     \
  X(KJZH, "kjzh", FieldType_Text, 0, 0)                 \
  X(QTGJ, "qtgj", FieldType_Text, 0, 0)                 \
  X(QTGJ_IM, "qtgj_im", FieldType_Text, 0, 0)           \
  X(ISJZBZ, "isjzbz", FieldType_Integer, 0, 0)

// Column summary: 18 fields, table name "ZhuTable".
class KT_EXPORT CKtZhuTable : public NDbDataSet {
 public:
  // Expands the list into the name constants, their _Idx positions and the Columns() that
  // InitFieldStr() declares from, so the three cannot drift apart.
  KT_COLUMNS(KT_ZHUTABLE_COLUMNS, _Idx)
  static inline const CString table_name{L"ZhuTable"};

  // Construction declares no fields; InitFieldStr() has to run before rows are added or a position
  // is used.
  CKtZhuTable() = default;
  // The override compiles only while the base destructor is virtual, which deleting the set
  // through a base pointer depends on.
  ~CKtZhuTable() override;
  // Returns whatever KtDeclareColumns returns.
  int InitFieldStr() override;
};

// Resembles the column table but has no BBG, so the shared names sit elsewhere: TBG_Idx is 3 here
// and 4 there, KJ_Idx is 11 here and 13 there. Use the constants of the class that the set belongs
// to, never those of a sibling.
#define KT_LIANLIANGTABLE_COLUMNS(X)                    \
  X(INDEX1, "index1", FieldType_Integer, 0, 0)          \
  X(INDEX2, "index2", FieldType_Integer, 0, 0)          \
  X(LIANGNAME, "liangname", FieldType_FixedText, 32, 0) \
  X(TBG, "tbg", FieldType_Text, 0, 0)                   \
  X(FloorID, "floorid", FieldType_Integer, 0, 0)        \
  X(FLOORSHOWID, "showid", FieldType_Double, 0, 0)      \
  X(LCBH, "lcbh", FieldType_Text, 0, 0)                 \
  X(JMCC, "jmcc", FieldType_Text, 0, 0)                 \
  X(SBZJ, "sbzj", FieldType_Text, 0, 0)                 \
  X(XBZJ, "xbzj", FieldType_Text, 0, 0)                 \
  X(YJ, "yj", FieldType_Text, 0, 0)                     \
  X(KJ, "kj", FieldType_Text, 0, 0)                     \
  X(ISJZBZ, "isjzbz", FieldType_Integer, 0, 0)

// Continuous-beam summary: 13 fields, table name "LianLiangTable".
class KT_EXPORT CKtLianLiangTable : public NDbDataSet {
 public:
  // These constants are scoped to this class, which is why the same names can be repeated in the
  // other tables with different values.
  KT_COLUMNS(KT_LIANLIANGTABLE_COLUMNS, _Idx)
  static inline const CString table_name{L"LianLiangTable"};

  CKtLianLiangTable() = default;
  ~CKtLianLiangTable() override;
  // Also hands over table_name, as the column table does.
  int InitFieldStr() override;
};

// FLOORSHOWID names the field "floorshowid" here, not "showid" as in the column and beam tables,
// so a literal name that works on one set is not found in the other. The name field is also wider,
// 50 against 32.
#define KT_DULIJICHUTABLE_COLUMNS(X)                            \
  X(INDEX1, "index1", FieldType_Integer, 0, 0)                  \
  X(INDEX2, "index2", FieldType_Integer, 0, 0)                  \
  X(DULIJICHUNAME, "dulijichuname", FieldType_FixedText, 50, 0) \
  X(DUJIJMType, "dujijmtype", FieldType_Integer, 0, 0)          \
  X(ComID, "comid", FieldType_Integer, 0, 0)                    \
  X(BBG, "bbg", FieldType_Text, 0, 0)                           \
  X(FloorID, "floorid", FieldType_Integer, 0, 0)                \
  X(FLOORSHOWID, "floorshowid", FieldType_Double, 0, 0)         \
  X(LCBH, "lcbh", FieldType_Text, 0, 0)                         \
  X(DJC, "djc", FieldType_Text, 0, 0)                           \
  X(DJW, "djw", FieldType_Text, 0, 0)                           \
  X(DJH1, "djh1", FieldType_Text, 0, 0)                         \
  X(DJH2, "djh2", FieldType_Text, 0, 0)                         \
  X(JCHJ, "jchj", FieldType_Text, 0, 0)                         \
  X(JCZJ, "jczj", FieldType_Text, 0, 0)                         \
  X(ISJZBZ, "isjzbz", FieldType_Integer, 0, 0)

// Isolated-footing summary: 16 fields, no table name.
class KT_EXPORT CKtDuLiJiChuTable : public NDbDataSet {
 public:
  // Gives positions from INDEX1_Idx at 0 to ISJZBZ_Idx at 15.
  KT_COLUMNS(KT_DULIJICHUTABLE_COLUMNS, _Idx)

  CKtDuLiJiChuTable() = default;
  ~CKtDuLiJiChuTable() override;
  // Passes null for the table name, so code that handles all four tables cannot count on a
  // table_name member.
  int InitFieldStr() override;
};

// ISJZBZ is not the last field here as it is in the other three tables: it sits at 17 and ps
// follows at 18. ComID is at 3, against 4 in the footing table, so the two share no position for
// it.
#define KT_QIANGTABLE_COLUMNS(X)                           \
  X(INDEX1, "index1", FieldType_Integer, 0, 0)             \
  X(INDEX2, "index2", FieldType_Integer, 0, 0)             \
  X(QiangNAME, "qiangname", FieldType_FixedText, 50, 0)    \
  X(ComID, "comid", FieldType_Integer, 0, 0)               \
  X(ComType, "comtype", FieldType_Integer, 0, 0)           \
  X(BGFW, "bgfw", FieldType_Text, 0, 0)                    \
  X(DingBG, "dingbg", FieldType_Text, 0, 0)                \
  X(DiBG, "dibg", FieldType_Text, 0, 0)                    \
  X(FloorID, "floorid", FieldType_Integer, 0, 0)           \
  X(FLOORSHOWID, "floorshowid", FieldType_Double, 0, 0)    \
  X(LCBH, "lcbh", FieldType_Text, 0, 0)                    \
  X(QH, "qh", FieldType_Text, 0, 0)                        \
  X(SPGJ, "spgj", FieldType_Text, 0, 0)                    \
  X(SPGJ1, "spgj1", FieldType_Text, 0, 0)                  \
  X(SXGJ, "sxgj", FieldType_Text, 0, 0)                    \
  X(SXGJ1, "sxgj1", FieldType_Text, 0, 0)                  \
  X(LJJ, "ljj", FieldType_Text, 0, 0)                      \
  X(ISJZBZ, "isjzbz", FieldType_Integer, 0, 0)             \
  X(ps, "ps", FieldType_Text, 0, 0)

// Wall summary: 19 fields, no table name.
class KT_EXPORT CKtQiangTable : public NDbDataSet {
 public:
  // Columns() built here is the only source of the wall's fields; an entry added to the list needs
  // no other change in this class.
  KT_COLUMNS(KT_QIANGTABLE_COLUMNS, _Idx)

  CKtQiangTable() = default;
  ~CKtQiangTable() override;
  // Like the footing table, it declares the fields without a table name.
  int InitFieldStr() override;
};
