/*
 * Reports use counts that do not balance and cuts the folder out of a file path.
 */
#include "ConnectBase.h"

#include <algorithm>

#include "KTERROR.h"

CConnectBase::~CConnectBase() {
  if (m_nUseCount != 0) {
    CString message;
    message.Format(L"CConnectBase连接没有释放:%s", m_strFilePath);
    KTERROR::PrintInfo(message, kFaultLevel);
  }
}

CString CConnectBase::GetFileDir() const {
  // A missing separator gives -1, so the later of the two wins: in C:\data\a.db it is at 7,
  // leaving C:\data.
  const int cut = std::max(m_strFilePath.ReverseFind(L'\\'), m_strFilePath.ReverseFind(L'/'));
  return cut > 0 ? m_strFilePath.Left(cut) : m_strFilePath;
}

bool CConnectBase::SubUseCount() {
  if (--m_nUseCount < 0) {
    KTERROR::PrintInfo(CString(L"CConnectBase::SubUseCount:连接释放异常"), kFaultLevel);
    return false;
  }
  return true;
}
