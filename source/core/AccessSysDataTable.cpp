/*
 * Looks the system connection up once, at construction, not on each use.
 */
#include "AccessSysDataTable.h"

CAccessSysDataTable::CAccessSysDataTable() { m_pConnect = Connection(CKtDataBase::DB_SysData); }

CAccessSysDataTable::~CAccessSysDataTable() = default;
