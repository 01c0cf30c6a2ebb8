/*
 * Keeps the registry that maps class names to run-time classes, and answers kinship by walking
 * base pointers. Static registrars fill it during start-up and RegisterAtRunTime adds to it later,
 * both through Register; FromName reads it and CreateObject calls the factory of the class found.
 * Nothing here takes a lock, so registration must not overlap with lookups on other threads.
 */
#include "CObject.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "CArchive.h"
#include "Sinks.h"
#include "TextCodec.h"

namespace {

struct Entry {
  // Held by pointer, so the class record must outlive its registration.
  const CRuntimeClass* cls;
  bool atLoad;  // registered by a static registrar
};

struct Registry {
  // The transparent comparison lets FromName search by string_view without building a std::string.
  std::map<std::string, Entry, std::less<>> classes;
  std::vector<Entry> refused;
};

// Function-local so that registrars in other files may run first.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool Register(const CRuntimeClass* cls, bool atLoad) {
  Registry& registry = TheRegistry();
  // try_emplace leaves an existing entry untouched. Registering the very same class again counts
  // as a refusal too.
  const auto [it, added] = registry.classes.try_emplace(cls->m_lpszClassName, Entry{cls, atLoad});
  if (added) return true;
  registry.refused.push_back(Entry{cls, atLoad});
  // The first class keeps the name: the archive reader and CreateObject must
  // not change with the order in which files happen to be initialised.
  sinks::Diagnostic(L"CRuntimeClass: class name registered twice, the second is refused: " +
                        textcodec::Utf8ToWide(cls->m_lpszClassName),
                    10000);
  return false;
}

}  // namespace

runtime_class_detail::Registrar::Registrar(const CRuntimeClass* cls) { Register(cls, true); }

// A null class gives false without being recorded as refused.
bool runtime_class_detail::RegisterAtRunTime(const CRuntimeClass* cls) { return cls && Register(cls, false); }

void runtime_class_detail::ResetRunTimeRegistrations() {
  Registry& registry = TheRegistry();
  // No increment in the header: erase already answers the next entry.
  for (auto it = registry.classes.begin(); it != registry.classes.end();)
    it = it->second.atLoad ? std::next(it) : registry.classes.erase(it);
  auto& refused = registry.refused;
  // remove_if keeps the order of what stays, which RefusedNames relies on.
  refused.erase(std::remove_if(refused.begin(), refused.end(), [](const Entry& e) { return !e.atLoad; }), refused.end());
}

std::vector<std::string> runtime_class_detail::RefusedNames() {
  std::vector<std::string> names;
  for (const Entry& e : TheRegistry().refused) names.emplace_back(e.cls->m_lpszClassName);
  return names;
}

// The root of every chain: its null base ends the walk in IsDerivedFrom, and its null factory
// makes CreateObject answer null.
const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                             nullptr};

const CRuntimeClass* CObject::GetRuntimeClass() const { return &classCObject; }

void CObject::Serialize(CArchive&) {}

bool CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// A class counts as derived from itself. Classes are compared by address, so two records with the
// same name stay distinct.
bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
  if (!base) return false;
  for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
    if (c == base) return true;
  return false;
}

const CRuntimeClass* CRuntimeClass::FromName(std::string_view className) {
  const auto& classes = TheRegistry().classes;
  auto it = classes.find(className);
  return it == classes.end() ? nullptr : it->second.cls;
}

const CRuntimeClass* CRuntimeClass::FromName(const wchar_t* className) {
  return className ? FromName(textcodec::WideToUtf8(className)) : nullptr;
}

CObject* CRuntimeClass::CreateObject(std::string_view className) {
  const CRuntimeClass* cls = FromName(className);
  // Null means either an unknown name or a class without a factory, as IMPLEMENT_DYNAMIC leaves
  // it.
  return cls ? cls->CreateObject() : nullptr;
}

CObject* CRuntimeClass::CreateObject(const wchar_t* className) {
  const CRuntimeClass* cls = FromName(className);
  return cls ? cls->CreateObject() : nullptr;
}
