// Table "component_qdde" of the public component library: the bill and quota
// key of each public component, the names of the bill and quota libraries
// and rule files its project used ("QDName|CalRuleOfQD|DEName|CalRuleOfDE").
#pragma once

#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "TableSchema.h"

#define KT_COMPONENT_QDDE_COLUMNS(X)                  \
  X(comid, "comid", FieldType_Integer, 0, KtColumn_Key) \
  X(com_qdde, "com_qdde", FieldType_Text, 0, 0)

class KT_EXPORT CPublic_Component_QDDETable : public CSQLDataSet {
  DECLARE_DYNCREATE(CPublic_Component_QDDETable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"component_qdde"};
    // comid_Idx 0, com_qdde_Idx 1.
    KT_COLUMNS(KT_COMPONENT_QDDE_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_COMPONENT_QDDE_STATEMENTS(X) \
  X(kSelectQDDE_ComID, 1)               \
  X(kDeleteInfo_ComID, 2)               \
  X(kUpdataQDDE_ComID, 3)

class KT_EXPORT CAccessPublicGj_Component_QDDETable : public CKTVQAccessTable {
 public:
  KT_STATEMENTS(CAccessPublicGj_Component_QDDETable, KT_COMPONENT_QDDE_STATEMENTS)
  // 1 the key of a component, 2 its delete, 3 its update; any other number
  // empty text.
  static std::wstring GetSQL(int n) { return PublishedSql(n); }

  struct KT_EXPORT SQLInfo {
    static constexpr int m_iSelectQDDE_ComID_Sql = kSelectQDDE_ComID;
    static constexpr int m_iDeleteInfo_ComID_Sql = kDeleteInfo_ComID;
    static constexpr int m_iUpdataQDDE_ComID_Sql = kUpdataQDDE_ComID;
    static const std::wstring& m_strSelectQDDE_ComID_Sql() { return Sql(kSelectQDDE_ComID); }
    static const std::wstring& m_strDeleteInfo_ComID_Sql() { return Sql(kDeleteInfo_ComID); }
    static const std::wstring& m_strUpdataQDDE_ComID_Sql() { return Sql(kUpdataQDDE_ComID); }
  };

  // Binds the public component library (null when it is not open).
  CAccessPublicGj_Component_QDDETable();
  ~CAccessPublicGj_Component_QDDETable() override;

  int TryUpdateTableField() override { return 1; }

  // 1 and the stored key; 0 without one, key untouched.
  int GetQDDE_ComID(int comId, CString& key);
  // 1 when the delete ran, also when no row had the id.
  int DelSysComponent(int comId);
  // Stores the key of the component, replacing the one it has (one row per
  // component): 1 when it was written, else 0.
  int InsertCom_QDDE(int comId, CString key);
  // The same with the key of the open project.
  int InsertCom_QDDE(int comId);
  // 1 when the stored key equals the open project's, with case; 0 when they
  // differ or none is stored.
  int CheckIsSameQDDE(int comId);

 private:
  // The key of the open project: its four bill and quota settings joined by
  // "|", a missing one an empty piece.
  static CString GetProjectQDDEKey();
};
