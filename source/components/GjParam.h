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

}  // namespace GjParam
