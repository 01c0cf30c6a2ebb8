#include <gtest/gtest.h>

#include <memory>

#include "KtParmListDataSets.h"

namespace {

// The positions the bill and quota holders publish are unset until a set of
// theirs was declared, then the set's own positions. This program declares
// no such set before.
TEST(HolderPositions, UnsetUntilTheFirstSetThenItsPositions) {
  EXPECT_EQ(CQDDE_FJCC_Com::ComType_Index, -1);
  EXPECT_EQ(CQDDE_JSGZ_Com::Desc_Index, -1);
  EXPECT_EQ(CDE_SWL_Com::OutPut_Index, -1);

  const std::unique_ptr<NDataModelDataSet> fjcc(CQDDE_FJCC_Com::GetDataSet());
  EXPECT_EQ(CQDDE_FJCC_Com::id_Index, 0);
  EXPECT_EQ(CQDDE_FJCC_Com::ComType_Index, 1);
  EXPECT_EQ(CQDDE_FJCC_Com::CheckReg_Index, 6);
  EXPECT_EQ(CQDDE_JSGZ_Com::Desc_Index, -1) << "each holder keeps its own positions";

  const std::unique_ptr<NDataModelDataSet> jsgz(CQDDE_JSGZ_Com::GetDataSet());
  EXPECT_EQ(CQDDE_JSGZ_Com::ParmName_Index, 2);
  EXPECT_EQ(CQDDE_JSGZ_Com::Desc_Index, 7);
  const std::unique_ptr<NDataModelDataSet> swl(CDE_SWL_Com::GetDataSet());
  EXPECT_EQ(CDE_SWL_Com::OutPut_Index, 3);
  EXPECT_EQ(CDE_SWL_Com::Desc_Index, 8);
  // Each named field sits where its position says.
  EXPECT_EQ(swl->GetFieldName(CDE_SWL_Com::value_Index), CDE_SWL_Com::value);
}

}  // namespace
