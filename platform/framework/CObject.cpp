#include "CObject.h"

#include <map>
#include <string>

#include "CArchive.h"
#include "TextCodec.h"

namespace {

// Function-local so that registrars in other files may run first.
std::map<std::string, const CRuntimeClass*, std::less<>>& Registry() {
  static std::map<std::string, const CRuntimeClass*, std::less<>> classes;
  return classes;
}

}  // namespace

runtime_class_detail::Registrar::Registrar(const CRuntimeClass* cls) {
  Registry()[cls->m_lpszClassName] = cls;
}

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                             nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  if (!base) return false;
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return true;
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className) {
  const auto& classes = Registry();
  auto it = classes.find(className);
  return it == classes.end() ? nullptr : it->second;
}

const CRuntimeClass* CRuntimeClass::FromName(const wchar_t* className) {
  return className ? FromName(textcodec::WideToUtf8(className)) : nullptr;
}

CObject* CRuntimeClass::CreateObject(std::string_view className) {
  const CRuntimeClass* cls = FromName(className);
  return cls ? cls->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(const wchar_t* className) {
  const CRuntimeClass* cls = FromName(className);
  return cls ? cls->CreateObject() : nullptr;
}
