// An open database file: its path, an ini path the host may store beside it,
// and a use count that only a host raises or lowers (the library never does).
#pragma once

#include "CString.h"

class CConnectBase {
 public:
  CConnectBase() = default;
  // Reports a connection whose use count is not back to 0.
  virtual ~CConnectBase();
  CConnectBase(const CConnectBase&) = delete;
  CConnectBase& operator=(const CConnectBase&) = delete;

  virtual bool ConnectBase(const CString& path) = 0;
  virtual bool DisconnectBase() = 0;

  CString GetFilePath() const { return m_strFilePath; }
  // The folder of the file: the path before its last '\' or '/'; the whole
  // path when it has no separator, or when its last one is the first character.
  CString GetFileDir() const;
  CString GetIniPath() const { return m_strIniPath; }
  void SetIniPath(const CString& path) { m_strIniPath = path; }

  bool AddUseCount() {
    ++m_nUseCount;
    return true;
  }
  // False, with a diagnostic, when the count falls below 0.
  bool SubUseCount();

 protected:
  // Diagnostic level of connection faults.
  static constexpr int kFaultLevel = 10000;

  CString m_strFilePath;
  CString m_strIniPath;
  int m_nUseCount = 0;
};
