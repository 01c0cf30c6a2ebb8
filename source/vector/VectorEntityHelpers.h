// Small pieces shared by the entity classes' archive bodies, texts and
// substitution. Internal to the diagram model.
#pragma once

#include <initializer_list>

#include "CArchive.h"
#include "Collections.h"
#include "KtMfcFun.h"
#include "KTVQVectorGraphicCtrl.h"
#include "KTVectorEntityInfo_Pt.h"

namespace vector_entity {

// Every class's own part starts with its version, written as 1; readers take
// any value there.
inline void SerializeVersion(CArchive& ar) {
  int version = 1;
  if (ar.IsStoring())
    ar << version;
  else
    ar >> version;
}

inline void SerializeText(CArchive& ar, CString& text) {
  if (ar.IsStoring())
    ar << text;
  else
    ar >> text;
}

// Fails the read unless count objects of at least minBytes each can follow,
// so a corrupt count never loops or allocates for data that is not there.
inline void CheckCount(CArchive& ar, int count, unsigned minBytes) {
  if (count < 0 || static_cast<ULONGLONG>(count) > ar.BytesLeft() / minBytes)
    throw CArchiveException(CArchiveException::endOfFile, "diagram count beyond the data");
}

// The next tagged object: a new object of class T or of a class derived from
// it, or null. The archive refuses other classes and references to objects
// read before, so the caller becomes the only owner.
template <typename T>
T* ReadOwnedObject(CArchive& ar) {
  T* object = nullptr;
  ar >> object;
  return object;
}

// Splits text at ';' into exactly the given points and then texts, in order.
// A wrong count changes nothing; a failing point keeps the ones before it.
inline int ParsePoints(const CString& text, std::initializer_list<CKTVectorEntityInfo_Pt*> points,
                       std::initializer_list<CString*> texts = {}) {
  CStringArray pieces;
  KtMfc::Fun::SplitCString(text, pieces, L';');
  if (pieces.GetSize() != static_cast<INT_PTR>(points.size() + texts.size())) return 0;
  INT_PTR piece = 0;
  for (CKTVectorEntityInfo_Pt* pt : points)
    if (!pt->BuildVectorPt(pieces[piece++])) return 0;
  for (CString* t : texts) *t = pieces[piece++];
  return 1;
}

inline CString PointText(const CKTVectorEntityInfo_Pt& pt) {
  CString text;
  pt.BuildDataSetInfo(text);
  return text;
}

// Text-mode substitution in place; the text keeps its own buffer.
inline void ReBuildText(CString& text, VectorParmMap& parms) {
  CKTVQVectorGraphicCtrl::ReSumParmValue(text, text, &parms, CKTVQVectorGraphicCtrl::ReSum_Text);
}

}  // namespace vector_entity
