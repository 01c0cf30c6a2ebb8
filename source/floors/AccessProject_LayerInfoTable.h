// The CAD layers of every floor and member type ("layerinfo"): layer name,
// the CAD layer names that belong to the member type (joined by "|"), 2D and
// 3D colours, a rebar display setting, a show-size flag and a control mode.
//
// Like the elevation modes, the table follows the same-named template of the
// system database and the floors: every construction of the accessor checks
// that it holds (floors + 1) x (template rows) rows and otherwise rebuilds it,
// keeping each floor's stored row of each member type whole.
//
// Operations that take a floor id treat -1000 as the component manager's
// current floor, except where noted.
#pragma once

#include <memory>
#include <string>

#include "CSQLDataSet.h"
#include "CString.h"
#include "Collections.h"
#include "KTSQLTableCtrl.h"
#include "KTVQAccessTable.h"
#include "KtExport.h"
#include "NDataModelDataSet.h"

#define KT_LAYERINFO_COLUMNS(X)                         \
  X(id, "id", FieldType_Integer, 0, KtColumn_Key)       \
  X(floorid, "floorid", FieldType_Integer, 0, 0)        \
  X(comtype, "comtype", FieldType_Integer, 0, 0)        \
  X(layer, "layer", FieldType_Text, 0, 0)               \
  X(color, "color", FieldType_Integer, 0, 0)            \
  X(showindex, "showindex", FieldType_Integer, 0, 0)    \
  X(showcolor, "showcolor", FieldType_Integer, 0, 0)    \
  X(layerinfo, "layerinfo", FieldType_Integer, 0, 0)    \
  X(alllayername, "alllayername", FieldType_Text, 0, 0) \
  X(showsize, "showsize", FieldType_Integer, 0, 0)      \
  X(controlmode, "controlmode", FieldType_Integer, 0, 0)

class KT_EXPORT CProject_LayerInfoTable : public CSQLDataSet {
  DECLARE_DYNCREATE(CProject_LayerInfoTable)

 public:
  struct KT_EXPORT CFieldInfo {
    static inline const CString table_name{L"layerinfo"};
    KT_COLUMNS(KT_LAYERINFO_COLUMNS, _Idx)
  };

  int InitFieldStr() override { return KtDeclareColumns(*this, CFieldInfo::Columns(), &CFieldInfo::table_name); }
};

#define KT_LAYERINFO_STATEMENTS(X) \
  X(kSelectFloorComType, 1)        \
  X(kSelectLayerByCategory, 2)     \
  X(kSearchLayerName, 4)           \
  X(kSelectLayer, 5)               \
  X(kSelectFloor, 6)               \
  X(kUpdateGJShowInfo, 7)          \
  X(kUpdateColor, 8)               \
  X(kUpdateShowColor, 9)

class KT_EXPORT CAccessProject_LayerInfoTable : public CKTVQAccessTable {
 public:
  // The member type of a CAD layer name.
  class KT_EXPORT CLayerInfo {
   public:
    CString m_strLayerName;  // the name asked for
    int m_nComType = 0;
  };

  // Brings the table in step with the template and the floors first.
  CAccessProject_LayerInfoTable();
  ~CAccessProject_LayerInfoTable() override;

  int TryUpdateTableField() override { return 1; }
  // 1 when the table was in step or has been rebuilt; 0 when a row count
  // cannot be read (without a system database the template counts as
  // empty), when the rebuild could not read the table, the template or the
  // floors (nothing written) or when its write failed (rolled back).
  virtual int TryUpdateTableContent();

  // 1 every column of a floor and member type; 2 the layers of a floor and
  // category (a multiple of 100); 4 the rows whose alllayername contains a
  // text (an escaped LIKE pattern); 5 the layer of a floor and member type;
  // 6 every column of a floor; 7 to 9 updates of the display setting (by
  // floor and type) and of the colours (by type on every floor).
  KT_STATEMENTS(CAccessProject_LayerInfoTable, KT_LAYERINFO_STATEMENTS)
  static std::wstring GetSQL(int n) { return BuildSql(n); }

  CProject_LayerInfoTable* GetDataSet();
  int SaveDataSet(CSQLDataSet* dataSet);
  int GetRowCount(int& rowCount);
  int GetTable_MaxID(int& maxId);
  CProject_LayerInfoTable* GetFloorID_DataSet(int floorId);
  // Cursors owned by the caller (floor ids taken as they are).
  int GetTableCtrl_FloorComType(int floorId, int comType, CKTSQLTableCtrl*& tableCtrl);
  int GetTableCtrl_FloorID(int floorId, CKTSQLTableCtrl*& tableCtrl);

  // 1 with every output; 0 without the row, outputs untouched.
  int GetLayerInfo(int comType, CString& layer, int& color, int& gjShowInfo, CString& allLayerName, int& controlMode,
                   int floorId);
  int GetLayerName(int comType, CString& layer, int floorId);
  // Appends the layers of the category on the floor (-1000 is an ordinary
  // id here); 1 whenever the statement ran.
  int GetLayerNameDL(int floorId, int category, CStringArray& layers);
  // The current floor's layer of the type followed by "3D"; 0 for a type of
  // 0 or less or a multiple of 100, and without a project database.
  int Get3DLayerName(int comType, CString& layer);
  // 1 whenever the statement ran, also without a row (setting untouched).
  int GetGJShowInfo(int comType, int& setting, int floorId);
  // The result of the update.
  int SetGJShowInfo(int comType, int setting, int floorId);
  // The floor id is taken as it is; 0 without the row.
  int Get2DColor(int comType, int floorId, int& color);
  int GetShowColor(int comType, int& color, int floorId);
  int Get3DColor(int comType, int floorId, int& color);
  // The 3D colour of a component's type on its floor; 0 for a component the
  // component manager does not know.
  int Get3DColor(int comId, int& color);
  void SetLayerColor(int comType, int color);
  void SetLayerShowColor(int comType, int color);
  // Every row's comtype takes its color, on every floor, in one transaction.
  void SetLayerColor(NDataModelDataSet* colors);
  // The member types of the floor whose showsize is not 0 (array emptied
  // first); without a project database 0 with the array untouched.
  int GetComTypeShowSizeArr(int floorId, CArray<int, int&>& comTypes);
  // The write's result; 0 when the floor has no row of the type.
  int SetComTypeShowSize(int floorId, int comType, int flag);

  // 1 for the system's own layers.
  int CheckLayer(const CString& name);
  // The member type whose alllayername lists the name (without regard to
  // case); 1 when found, else 0 with the record untouched.
  int GetLayerInfo(CString name, CLayerInfo& info);

 protected:
  int UpdateColor_ComType(int comType, int color);
  int UpdateShowColor_ComType(int comType, int color);

 private:
  std::unique_ptr<CKTSQLTableCtrl> OpenFloorComType(int floorId, int comType);
  std::unique_ptr<CKTSQLTableCtrl> SearchLayerName(const CString& name);
};

class KT_EXPORT CProjectLayerInfoOpr {
 public:
  static int GetGJShowInfo(int comType, int& setting, int floorId);
  static int GetLayerName(int comType, CString& layer, int floorId);
  static int GetLayerInfo(CString name, CAccessProject_LayerInfoTable::CLayerInfo& info);
  static int Get3DLayerName(int comType, CString& layer);
  static int CheckLayer(const CString& name);
  static void SetLayerColor(NDataModelDataSet* colors);
  static void SetLayerColor(int comType, int color);
  static void SetLayerShowColor(int comType, int color);
};
