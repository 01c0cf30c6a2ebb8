// Every piece of state the library keeps for the whole process, in one list,
// with one reset that puts all of it back as it was at load. Nothing else in
// the library outlives a call: accessors, cursors and data sets belong to
// their callers, and the cached statement texts never change once built.
//
//   state                         lives in                      reset to
//   diagnostic, message and       sinks (Sinks.h)               the default sinks (standard
//     timing sinks                                                error; timings to the table)
//   code page of single-byte      textcodec::SetSystemCodePage  GB18030
//     stored texts                  (TextCodec.h)
//   run-time class registry       runtime_class_detail          the classes registered at
//                                   (CObject.h)                   load; no refusals recorded
//   timing table                  CTiming (CTiming.h)           no label timed
//   system data folder            KtMfc::Fun::SetSysDataPath    the executable's folder
//   open databases                CConnectManager               no manager (every connection
//                                                                 closed and deleted)
//
// For tests: a host never needs the reset, and it must not run while an
// accessor, cursor or transaction scope of the library is alive.
#pragma once

#include "KtExport.h"

class KT_EXPORT CKtProcessState {
 public:
  static void ResetForTests();
};
