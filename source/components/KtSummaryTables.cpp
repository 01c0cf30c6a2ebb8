/*
 * Each InitFieldStr() passes its class's column list to KtDeclareColumns and returns the result;
 * the column and beam tables also pass their table name, the other two pass null.
 */
#include "KtSummaryTables.h"

CKtZhuTable::~CKtZhuTable() = default;

int CKtZhuTable::InitFieldStr() { return KtDeclareColumns(*this, Columns(), &table_name); }

CKtLianLiangTable::~CKtLianLiangTable() = default;

int CKtLianLiangTable::InitFieldStr() { return KtDeclareColumns(*this, Columns(), &table_name); }

CKtDuLiJiChuTable::~CKtDuLiJiChuTable() = default;

int CKtDuLiJiChuTable::InitFieldStr() { return KtDeclareColumns(*this, Columns(), nullptr); }

CKtQiangTable::~CKtQiangTable() = default;

int CKtQiangTable::InitFieldStr() { return KtDeclareColumns(*this, Columns(), nullptr); }
