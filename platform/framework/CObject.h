// Run-time class information and dynamic creation by class name, as the
// host framework provides them. Classes registered with IMPLEMENT_DYNCREATE or
// IMPLEMENT_SERIAL can be created from their name (the archive reader does).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "KtExport.h"

class CArchive;
class CObject;

// Schema flag: a reader accepts objects of other schema numbers.
constexpr unsigned int VERSIONABLE_SCHEMA = 0x80000000u;

struct KT_EXPORT CRuntimeClass {
  const char* m_lpszClassName;
  int m_nObjectSize;
  unsigned int m_wSchema;  // 0xFFFF when the class is not serializable; may carry VERSIONABLE_SCHEMA
  CObject* (*m_pfnCreateObject)();
  const CRuntimeClass* m_pBaseClass;

  // A new object of this class, or null when it cannot be created.
  CObject* CreateObject() const;
  bool IsDerivedFrom(const CRuntimeClass* base) const;
  bool IsSerializable() const { return m_wSchema != 0xFFFF; }
  // The schema number without the VERSIONABLE_SCHEMA flag.
  unsigned int GetSchema() const { return m_wSchema & ~VERSIONABLE_SCHEMA; }
  // Whether a reader takes objects stored under another schema number.
  bool IsVersionable() const { return (m_wSchema & VERSIONABLE_SCHEMA) != 0; }

  // Classes registered by name; an unknown name gives null.
  static const CRuntimeClass* FromName(std::string_view className);
  static const CRuntimeClass* FromName(const wchar_t* className);
  static CObject* CreateObject(std::string_view className);
  static CObject* CreateObject(const wchar_t* className);
};

namespace runtime_class_detail {
// Adds a class to the registry by its name; the static registrars of
// IMPLEMENT_DYNCREATE and IMPLEMENT_SERIAL call it at load. A name that is
// already registered keeps its first class: the second is refused, reported
// to the diagnostic sink (level 10000) and recorded (RefusedNames).
struct Registrar {
  explicit Registrar(const CRuntimeClass* cls);
};
// The same at run time, for a host's or a test's own classes: false when the
// name is taken. ResetRunTimeRegistrations takes every class registered so
// out again and forgets the refusals made so; what load registered or
// refused stays.
bool RegisterAtRunTime(const CRuntimeClass* cls);
void ResetRunTimeRegistrations();
// The names refused, in order.
std::vector<std::string> RefusedNames();
}  // namespace runtime_class_detail

class KT_EXPORT CObject {
 public:
  virtual ~CObject() = default;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual void Serialize(CArchive& ar);
  // Diagnostic hooks of the framework; nothing here uses them.
  virtual void AssertValid() const {}
  virtual void Dump() const {}

  bool IsKindOf(const CRuntimeClass* cls) const;
  bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

  static const CRuntimeClass classCObject;
  // The run-time class of the class named, without an object.
  static const CRuntimeClass* GetThisClass() { return &classCObject; }

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                 \
 public:                                                                            \
  static const CRuntimeClass class##class_name;                                      \
  static const CRuntimeClass* GetThisClass() { return &class_name::class##class_name; } \
  const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) \
  DECLARE_DYNCREATE(class_name)    \
  friend KT_EXPORT CArchive& operator>>(CArchive& ar, class_name*& object);

#define RUNTIME_CLASS_BODY_(class_name, base_name, schema, create)                                 \
  const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)), \
                                                       schema, create, RUNTIME_CLASS(base_name)};   \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_name) RUNTIME_CLASS_BODY_(class_name, base_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_name)                                     \
  CObject* class_name::CreateObject() { return new class_name; }                       \
  RUNTIME_CLASS_BODY_(class_name, base_name, 0xFFFF, class_name::CreateObject)          \
  static const runtime_class_detail::Registrar registrar_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_SERIAL(class_name, base_name, schema)                                              \
  CObject* class_name::CreateObject() { return new class_name; }                                     \
  RUNTIME_CLASS_BODY_(class_name, base_name, schema, class_name::CreateObject)                        \
  static const runtime_class_detail::Registrar registrar_##class_name(RUNTIME_CLASS(class_name));     \
  CArchive& operator>>(CArchive& ar, class_name*& object) {                                           \
    object = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                      \
    return ar;                                                                                       \
  }
