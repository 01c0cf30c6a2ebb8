// The XML text form of a data set:
//
//   <dataset format="1" table="...">
//     <fields><f name="id" type="3" size="10" pk="1"/>...</fields>
//     <rows><r st="n"><i>12</i><s>text</s><n/>...</r>...</rows>
//     <deleted><r>...</r></deleted>
//   </dataset>
//
// Cells: <i> integer, <d> double (shortest exact text), <s> text, <b> bytes
// (hex), <n/> null. A text that XML cannot carry exactly (CR, other control
// characters, lone surrogates, bytes that are not UTF-8) is written in hex
// with x="1"; so is a field or table name that an attribute cannot carry.
// No character references are written, so the text holds '#' or '$' only
// where the data does.
//
// Rows a filter hides are written after the visible ones, in the same list:
// the stored form holds all rows, and a set read back has no filter. The
// reader takes documents of any size (the XML library's limits for huge
// texts are lifted) and refuses a document type before any of its
// declarations is read, so no entity is ever expanded. What the XML library
// reports goes to the diagnostic sink, never to standard error.
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlwriter.h>

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "NDataModelDataSet.h"
#include "NDataText.h"
#include "Sinks.h"
#include "TextCodec.h"

namespace {

const char kHex[] = "0123456789abcdef";

std::string ToHex(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool FromHex(std::string_view hex, std::string& out) {
  if (hex.size() % 2) return false;
  out.clear();
  out.reserve(hex.size() / 2);
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out += static_cast<char>(hi * 16 + lo);
  }
  return true;
}

// Whether XML carries the UTF-8 text exactly as element content (attribute
// values also lose tabs and line feeds): well-formed, and no character XML
// has not (controls but tab and line feed, U+FFFE, U+FFFF) or changes (CR).
bool CarriesExactly(std::string_view utf8, bool attribute) {
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x20 && (attribute || (b != '\t' && b != '\n'))) return false;
    if (b == 0xEF && i + 2 < n && static_cast<unsigned char>(utf8[i + 1]) == 0xBF &&
        (static_cast<unsigned char>(utf8[i + 2]) & 0xFE) == 0xBE)
      return false;
  }
  return textcodec::IsUtf8(utf8);
}

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

struct WriterDeleter {
  void operator()(xmlTextWriter* w) const { xmlFreeTextWriter(w); }
};
struct BufferDeleter {
  void operator()(xmlBuffer* b) const { xmlBufferFree(b); }
};
struct DocDeleter {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
struct XmlCharDeleter {
  void operator()(xmlChar* s) const { xmlFree(s); }
};

// Sends what the XML library reports to the diagnostic sink while it lives,
// then puts the previous handlers back (they are per thread).
class XmlErrorRoute {
 public:
  XmlErrorRoute()
      : structured_(xmlStructuredError),
        structuredContext_(xmlStructuredErrorContext),
        generic_(xmlGenericError),
        genericContext_(xmlGenericErrorContext) {
    xmlSetStructuredErrorFunc(this, &XmlErrorRoute::Structured);
    xmlSetGenericErrorFunc(this, &XmlErrorRoute::Generic);
  }
  ~XmlErrorRoute() {
    FlushGeneric();
    xmlSetStructuredErrorFunc(structuredContext_, structured_);
    xmlSetGenericErrorFunc(genericContext_, generic_);
  }
  XmlErrorRoute(const XmlErrorRoute&) = delete;
  XmlErrorRoute& operator=(const XmlErrorRoute&) = delete;

  // Never throws: it is called from inside the XML library.
  static void Report(const std::string& text) noexcept {
    try {
      std::string line = text;
      while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
      sinks::Diagnostic(L"XML: " + textcodec::Utf8ToWide(line), 10000);
    } catch (...) {
      // A failing sink must not unwind through the XML library.
    }
  }

 private:
  static void Structured(void*, xmlErrorPtr error) noexcept {
    if (!error) return;
    try {
      std::string text;
      if (error->line > 0) text = "line " + std::to_string(error->line) + ": ";
      text += error->message ? error->message : "error " + std::to_string(error->code);
      Report(text);
    } catch (...) {
    }
  }
  // Unstructured reports come in pieces; whole lines are sent.
  static void Generic(void* self, const char* format, ...) {
    auto* route = static_cast<XmlErrorRoute*>(self);
    char piece[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(piece, sizeof piece, format, args);
    va_end(args);
    try {
      route->pending_ += piece;
      for (std::size_t end; (end = route->pending_.find('\n')) != std::string::npos;) {
        Report(route->pending_.substr(0, end));
        route->pending_.erase(0, end + 1);
      }
    } catch (...) {
    }
  }
  void FlushGeneric() noexcept {
    if (!pending_.empty()) Report(pending_);
    pending_.clear();
  }

  xmlStructuredErrorFunc structured_;
  void* structuredContext_;
  xmlGenericErrorFunc generic_;
  void* genericContext_;
  std::string pending_;
};

struct ParserDeleter {
  void operator()(xmlParserCtxt* c) const {
    if (c->myDoc) xmlFreeDoc(c->myDoc);
    xmlFreeParserCtxt(c);
  }
};

// Called when the parser meets <!DOCTYPE, before its declarations.
void RefuseDocumentType(void* context, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* parser = static_cast<xmlParserCtxt*>(context);
  *static_cast<bool*>(parser->_private) = true;
  xmlStopParser(parser);
}

// The document of the UTF-8 text, or null (reported) when it is no
// well-formed XML or has a document type.
std::unique_ptr<xmlDoc, DocDeleter> ParseXml(const std::string& utf8) {
  std::unique_ptr<xmlParserCtxt, ParserDeleter> parser(
      xmlCreateMemoryParserCtxt(utf8.data(), static_cast<int>(utf8.size())));
  if (!parser) return nullptr;
  bool refused = false;
  parser->_private = &refused;
  parser->sax->internalSubset = &RefuseDocumentType;
  xmlCtxtUseOptions(parser.get(), XML_PARSE_NONET | XML_PARSE_HUGE | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  const int rc = xmlParseDocument(parser.get());
  if (refused) {
    XmlErrorRoute::Report("a document type declaration is refused");
    return nullptr;
  }
  if (rc != 0 || !parser->wellFormed || !parser->myDoc) return nullptr;
  std::unique_ptr<xmlDoc, DocDeleter> doc(parser->myDoc);
  parser->myDoc = nullptr;
  return doc;
}

// Writes one text either as it is or in hex, as an attribute or as content.
class Writer {
 public:
  explicit Writer(xmlTextWriter* w) : w_(w) {}
  bool ok() const { return ok_; }
  void Start(const char* name) { Check(xmlTextWriterStartElement(w_, X(name))); }
  void End() { Check(xmlTextWriterEndElement(w_)); }
  void Attr(const char* name, const std::string& value) {
    Check(xmlTextWriterWriteAttribute(w_, X(name), X(value.c_str())));
  }
  // A name attribute, in hex under name + "x" when it cannot go as it is.
  void TextAttr(const char* name, const CString& text) {
    const std::string utf8 = textcodec::WideToUtf8(text.str());
    if (CarriesExactly(utf8, true)) Attr(name, utf8);
    else Attr((std::string(name) + "x").c_str(), ToHex(utf8));
  }
  void Content(std::string_view text) {
    if (text.empty()) return;
    const std::string& escaped = Escape(text);
    Check(xmlTextWriterWriteRawLen(w_, X(escaped.c_str()), static_cast<int>(escaped.size())));
  }
  void Cell(const NDataCell& cell) {
    switch (cell.GetKind()) {
      case NDataCell::Null:
        Start("n");
        End();
        return;
      case NDataCell::Integer:
        Start("i");
        Content(ndata_text::IntegerText(cell.GetInt64()));
        End();
        return;
      case NDataCell::Double:
        Start("d");
        Content(ndata_text::DoubleText(cell.GetDouble()));
        End();
        return;
      case NDataCell::Text: {
        Start("s");
        const std::string_view bytes = cell.GetBytes();
        if (CarriesExactly(bytes, false)) {
          Content(bytes);
        } else {
          Attr("x", "1");
          Content(ToHex(bytes));
        }
        End();
        return;
      }
      case NDataCell::Blob:
        Start("b");
        Content(ToHex(cell.GetBytes()));
        End();
        return;
    }
  }

 private:
  // Only the three characters markup needs; the writer's own escaping would
  // turn CR into a character reference.
  const std::string& Escape(std::string_view text) {
    escaped_.clear();
    for (char c : text) {
      if (c == '&') escaped_ += "&amp;";
      else if (c == '<') escaped_ += "&lt;";
      else if (c == '>') escaped_ += "&gt;";
      else escaped_ += c;
    }
    return escaped_;
  }
  void Check(int rc) {
    if (rc < 0) ok_ = false;
  }
  xmlTextWriter* w_;
  bool ok_ = true;
  std::string escaped_;
};

std::string Content(const xmlNode* node) {
  std::unique_ptr<xmlChar, XmlCharDeleter> text(xmlNodeGetContent(node));
  return text ? std::string(reinterpret_cast<const char*>(text.get())) : std::string();
}

const char* Name(const xmlNode* node) { return reinterpret_cast<const char*>(node->name); }

bool GetAttr(const xmlNode* node, const char* name, std::string& value) {
  std::unique_ptr<xmlChar, XmlCharDeleter> v(xmlGetProp(node, X(name)));
  if (!v) return false;
  value = reinterpret_cast<const char*>(v.get());
  return true;
}

bool ParseInt(const std::string& text, long long& value) {
  if (text.empty()) return false;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
  return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

// A name attribute written by TextAttr; absent reads as empty.
bool GetTextAttr(const xmlNode* node, const char* name, CString& out) {
  std::string value;
  if (GetAttr(node, name, value)) {
    out = CString(textcodec::Utf8ToWide(value));
    return true;
  }
  if (GetAttr(node, (std::string(name) + "x").c_str(), value)) {
    std::string bytes;
    if (!FromHex(value, bytes)) return false;
    out = CString(textcodec::Utf8ToWide(bytes));
    return true;
  }
  out.Empty();
  return true;
}

template <typename F>
bool ForEachElement(const xmlNode* parent, F f) {
  for (const xmlNode* n = parent->children; n; n = n->next) {
    if (n->type == XML_ELEMENT_NODE) {
      if (!f(n)) return false;
    } else if (n->type == XML_TEXT_NODE) {
      // Only layout blanks may stand between elements.
      const std::string t = Content(n);
      if (t.find_first_not_of(" \t\r\n") != std::string::npos) return false;
    } else if (n->type != XML_COMMENT_NODE) {
      return false;
    }
  }
  return true;
}

bool ReadCell(const xmlNode* node, NDataModelRecord& record, int column) {
  const std::string name = Name(node);
  if (name == "n") {
    record.SetLoadedNull(column);
    return node->children == nullptr;
  }
  const std::string text = Content(node);
  if (name == "i") {
    long long v;
    if (!ParseInt(text, v)) return false;
    record.SetLoadedInteger(column, v);
    return true;
  }
  if (name == "d") {
    double v;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return false;
    record.SetLoadedDouble(column, v);
    return true;
  }
  if (name == "s") {
    std::string x;
    if (GetAttr(node, "x", x) && x == "1") {
      std::string bytes;
      if (!FromHex(text, bytes)) return false;
      record.SetLoadedText(column, bytes.data(), bytes.size());
    } else {
      record.SetLoadedText(column, text.data(), text.size());
    }
    return true;
  }
  if (name == "b") {
    std::string bytes;
    if (!FromHex(text, bytes)) return false;
    record.SetLoadedBlob(column, bytes.data(), bytes.size());
    return true;
  }
  return false;
}

}  // namespace

int NDataModelDataSet::SaveDataSetXMLBuf(CString& text) const { return SaveXml(text, true); }

int NDataModelDataSet::SaveDataSetXMLBuf_NoDelete(CString& text) const { return SaveXml(text, false); }

int NDataModelDataSet::SaveXml(CString& text, bool withDeleted) const {
  XmlErrorRoute route;
  std::unique_ptr<xmlBuffer, BufferDeleter> buffer(xmlBufferCreate());
  if (!buffer) return 0;
  std::unique_ptr<xmlTextWriter, WriterDeleter> writer(xmlNewTextWriterMemory(buffer.get(), 0));
  if (!writer) return 0;
  Writer w(writer.get());
  xmlTextWriterStartDocument(writer.get(), nullptr, "UTF-8", nullptr);
  w.Start("dataset");
  w.Attr("format", "1");
  if (!GetTableName().IsEmpty()) w.TextAttr("table", GetTableName());
  w.Start("fields");
  for (const Field& f : Fields()) {
    w.Start("f");
    w.TextAttr("name", f.name);
    w.Attr("type", std::to_string(f.type));
    w.Attr("size", std::to_string(f.size));
    if (f.pk) w.Attr("pk", "1");
    if (f.blob) w.Attr("blob", "1");
    w.End();
  }
  w.End();
  const int fields = GetFieldCount();
  auto rows = [&](const RowList& list) {
    for (const NDataModelRecord* r : list) {
      w.Start("r");
      if (r->GetStatus() == NDataRowStatus::New) w.Attr("st", "n");
      else if (r->GetStatus() == NDataRowStatus::Modified) w.Attr("st", "m");
      for (int f = 0; f < fields; ++f) w.Cell(r->GetCell(f));
      w.End();
    }
  };
  // All rows: those a filter hides follow the visible ones.
  w.Start("rows");
  rows(primary_);
  rows(filtered_);
  w.End();
  if (withDeleted) {
    w.Start("deleted");
    rows(deleted_);
    w.End();
  }
  w.End();
  if (xmlTextWriterEndDocument(writer.get()) < 0 || !w.ok()) return 0;
  writer.reset();  // flushes into the buffer
  const char* content = reinterpret_cast<const char*>(xmlBufferContent(buffer.get()));
  text = CString(textcodec::Utf8ToWide(std::string_view(content, static_cast<std::size_t>(xmlBufferLength(buffer.get())))));
  return 1;
}

int NDataModelDataSet::LoadDataSetXMLBuf(const CString& text, int flag) {
  const std::string utf8 = textcodec::WideToUtf8(text.str());
  if (utf8.empty() || utf8.size() > static_cast<std::size_t>(INT32_MAX)) return 0;
  XmlErrorRoute route;
  const std::unique_ptr<xmlDoc, DocDeleter> doc = ParseXml(utf8);
  if (!doc) return 0;
  const xmlNode* root = xmlDocGetRootElement(doc.get());
  std::string format;
  if (!root || std::strcmp(Name(root), "dataset") != 0 || !GetAttr(root, "format", format) || format != "1")
    return 0;

  LoadedData loaded;
  if (!GetTextAttr(root, "table", loaded.table)) return 0;
  bool seenFields = false, seenRows = false, seenDeleted = false;
  auto readRows = [&](const xmlNode* list, std::vector<std::unique_ptr<NDataModelRecord>>& into) {
    const int columns = static_cast<int>(loaded.fields.size());
    return ForEachElement(list, [&](const xmlNode* r) {
      if (std::strcmp(Name(r), "r") != 0) return false;
      auto record = NewStoredRow(columns);
      std::string st;
      NDataRowStatus status = NDataRowStatus::Unchanged;
      if (GetAttr(r, "st", st)) {
        if (st == "n") status = NDataRowStatus::New;
        else if (st == "m") status = NDataRowStatus::Modified;
        else return false;
      }
      SetLoadedStatus(*record, status);
      int column = 0;
      const bool cellsOk = ForEachElement(r, [&](const xmlNode* c) {
        if (column >= columns) return false;
        return ReadCell(c, *record, column++);
      });
      if (!cellsOk) return false;
      into.push_back(std::move(record));
      return true;
    });
  };
  const bool ok = ForEachElement(root, [&](const xmlNode* part) {
    const std::string name = Name(part);
    if (name == "fields" && !seenFields && !seenRows) {
      seenFields = true;
      return ForEachElement(part, [&](const xmlNode* f) {
        if (std::strcmp(Name(f), "f") != 0) return false;
        Field field;
        std::string type, size, flag2;
        long long t, s;
        if (!GetTextAttr(f, "name", field.name) || !GetAttr(f, "type", type) || !GetAttr(f, "size", size) ||
            !ParseInt(type, t) || !ParseInt(size, s) || t < INT32_MIN || t > INT32_MAX || s < INT32_MIN ||
            s > INT32_MAX)
          return false;
        field.type = static_cast<int>(t);
        field.size = static_cast<int>(s);
        field.pk = GetAttr(f, "pk", flag2) && flag2 == "1";
        field.blob = GetAttr(f, "blob", flag2) && flag2 == "1";
        loaded.fields.push_back(field);
        return true;
      });
    }
    if (name == "rows" && seenFields && !seenRows) {
      seenRows = true;
      return readRows(part, loaded.rows);
    }
    if (name == "deleted" && seenRows && !seenDeleted) {
      seenDeleted = true;
      return readRows(part, loaded.deleted);
    }
    return false;
  });
  if (!ok || !seenRows) return 0;
  CommitLoaded(loaded, flag);
  return 1;
}
