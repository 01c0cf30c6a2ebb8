// The graph-map lookups, alike on the system, the project and the public
// library: each accessor runs them on its own connection. Internal.
#pragma once

#include "CString.h"

class CConnect_sqlite;

namespace graphmap_lookup {

// See CAccessSysData_GraphMapTable for what each answers.
int VQVectorID(CConnect_sqlite* connection, int gjId);
int GraphicsVectorID(CConnect_sqlite* connection, int vqId);
int FindGJVectorList(CConnect_sqlite* connection, int gjId, CString& list);
// 1 and the component diagram's whole list, untrimmed, when it has a row.
int GJVectorList(CConnect_sqlite* connection, int vqId, CString& list);

}  // namespace graphmap_lookup
