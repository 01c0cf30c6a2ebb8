// Names of rebar-side component parameters that the library reads by name.
#pragma once

#include "CString.h"

namespace GjParam {

struct LiangParam {
  static inline const CString strDbg{L"dbg"};      // top elevation
  static inline const CString strJCLDbg{L"lddbg"};  // top elevation of a foundation beam
  static inline const CString strJDBG{L"jdbg"};    // bottom elevation of a foundation
  static inline const CString strqtgj{L"qtgj"};    // further bars: their text is in the invalid message
};

struct Jc {
  static inline const CString strDingBg{L"jcdbg"};  // top elevation of a foundation
  static inline const CString strJdbg{L"jdbg"};
};

struct ZhuParam {
  static inline const CString strDbg{L"dbg"};
  static inline const CString strDibg{L"dibg"};
};

struct WallParam {
  static inline const CString strDbg{L"dbg"};
  static inline const CString strDibg{L"dibg"};
};

struct Ban {
  static inline const CString strDbg{L"dbg"};
};

struct Mcd {
  static inline const CString strDibg{L"dibg"};
};

// A room's references to the finish components of its floor.
struct Zs {
  static inline const CString strTnqm{L"Tnqm"};
  static inline const CString strZnqm{L"Znqm"};
  static inline const CString strQnqm{L"Qnqm"};
  static inline const CString strLdm{L"ldm"};
  static inline const CString strTp{L"tp"};
};

}  // namespace GjParam
