// Small name and value lists exchanged with the host's bill and quota
// editors: static holders whose GetDataSet() returns a new, declared set the
// caller owns (deleted through its virtual destructor). Column-name
// constants are static members of each holder.
//
// CQDDE_JSGZ_Com, CDE_SWL_Com and CQDDE_FJCC_Com also publish each field's
// position (the constant's name plus _Index): -1 until the first
// GetDataSet(), then the declared set's own index of the field.
#pragma once

#include "CString.h"
#include "KtExport.h"
#include "KtHolderColumns.h"
#include "NDataModelDataSet.h"
#include "TableSchema.h"

#define KT_NAMEVALUE_COLUMNS(X)             \
  X(name, "name", FieldType_Text, 0, 0)     \
  X(value, "value", FieldType_Text, 0, 0)

// A list of names with their values.
struct KT_EXPORT CNameValue_Com {
  CNameValue_Com() = delete;
  KT_HOLDER_COLUMNS(KT_NAMEVALUE_COLUMNS)
  // An NDataModelDataSet with name and value.
  static NDataModelDataSet* GetDataSet();
};

#define KT_QDDE_JSGZ_COLUMNS(X)                          \
  X(id, "id", FieldType_Integer, 0, 0)                   \
  X(ParmID, "parmid", FieldType_FixedText, 10, 0)        \
  X(ParmName, "parmname", FieldType_Text, 0, 0)          \
  X(value, "value", FieldType_Text, 0, 0)                \
  X(defvalue, "defvalue", FieldType_Text, 0, 0)          \
  X(listdata, "listdata", FieldType_Text, 0, 0)          \
  X(initype, "initype", FieldType_Text, 0, 0)            \
  X(Desc, "desc", FieldType_Text, 0, 0)

// Calculation rules of bills and quotas: eight fields.
struct KT_EXPORT CQDDE_JSGZ_Com {
  CQDDE_JSGZ_Com() = delete;
  KT_HOLDER_COLUMNS_WITH_POSITIONS(KT_QDDE_JSGZ_COLUMNS)
  static NDataModelDataSet* GetDataSet();
};

#define KT_DE_SWL_COLUMNS(X)                             \
  X(id, "id", FieldType_Integer, 0, 0)                   \
  X(parmid, "parmid", FieldType_FixedText, 10, 0)        \
  X(parmname, "parmname", FieldType_Text, 0, 0)          \
  X(OutPut, "output", FieldType_Text, 0, 0)              \
  X(value, "value", FieldType_Text, 0, 0)                \
  X(defvalue, "defvalue", FieldType_Text, 0, 0)          \
  X(listdata, "listdata", FieldType_Text, 0, 0)          \
  X(initype, "initype", FieldType_Text, 0, 0)            \
  X(Desc, "desc", FieldType_Text, 0, 0)

// Quota quantity rules with their output: nine fields.
struct KT_EXPORT CDE_SWL_Com {
  CDE_SWL_Com() = delete;
  KT_HOLDER_COLUMNS_WITH_POSITIONS(KT_DE_SWL_COLUMNS)
  static NDataModelDataSet* GetDataSet();
};

#define KT_QDDE_FJCC_COLUMNS(X)                                   \
  X(id, "id", FieldType_Integer, 0, 0)                            \
  X(ComType, "comtype", FieldType_FixedText, 10, 0)               \
  X(parmdisplayname, "parmdisplayname", FieldType_Text, 0, 0)     \
  X(parmvalue, "parmvalue", FieldType_Text, 0, 0)                 \
  X(listdata, "listdata", FieldType_Text, 0, 0)                   \
  X(inputmode, "inputmode", FieldType_Text, 0, 0)                 \
  X(CheckReg, "checkreg", FieldType_Text, 0, 0)

// Additional sizes of bills and quotas: seven fields.
struct KT_EXPORT CQDDE_FJCC_Com {
  CQDDE_FJCC_Com() = delete;
  KT_HOLDER_COLUMNS_WITH_POSITIONS(KT_QDDE_FJCC_COLUMNS)
  static NDataModelDataSet* GetDataSet();
};
