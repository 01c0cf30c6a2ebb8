// The drawing file of a new floor, copied from the system template.
#include "ConnectManager.h"
#include "KTERROR.h"
#include "KtMfcFun.h"
#include "Project_FloorOperate.h"

namespace {

// A floor name as the name of a file in one folder: separators and control
// characters become '_', and so does every "..", so the file cannot lie
// anywhere else.
CString SafeFileName(const CString& name) {
  CString safe;
  for (int i = 0; i < name.GetLength(); ++i) {
    const wchar_t c = name.GetAt(i);
    safe += (c == L'/' || c == L'\\' || c < 0x20 || c == 0x7f) ? L'_' : c;
  }
  while (safe.Find(L"..") >= 0) safe.Replace(L"..", L"_");
  return safe;
}

}  // namespace

int CProject_FloorOperate::CreateNewDWGFile(CString name, CString& fileName) {
  fileName.Empty();
  const CString folder = CConnectManager::Instance()->GetFileDir(CKtDataBase::DB_Project);
  if (folder.IsEmpty()) return 0;
  const CString base = SafeFileName(name);
  CString suffix;
  auto pathOf = [&] { return folder + L"\\" + base + suffix + L".dwg"; };
  while (KtMfc::Fun::CheckFile(pathOf())) suffix += L"_1";
  const CString path = pathOf();
  const CString drawingTemplate = KtMfc::Fun::GetSysDataPath() + L"\\SysData\\Tem.dwg";
  // Never over a file that appeared since the name was found free.
  if (!KtMfc::Fun::CopySimFile(drawingTemplate, path, 0)) {
    KTERROR::PrintInfo(L"CProject_FloorOperate::CreateNewDWGFile: 无法复制图纸模板 " + drawingTemplate + L" 到 " + path,
                       0);
    return 0;
  }
  fileName = base + suffix + L".dwg";
  return 1;
}
