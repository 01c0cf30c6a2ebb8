// In-memory data sets: packing, unpacking, XML text and halving search, each
// beside raw baselines doing the same work in the same run: a copy of the
// bytes, libxml2 on its own on the same document, std::lower_bound. The
// counter "ratio" is the data-set time over the first baseline's time.
#include <benchmark/benchmark.h>

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>
#include <libxml/xmlwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "CKT_StorageDataSet.h"

namespace {

using Clock = std::chrono::steady_clock;

// A parameter-shaped set: 17 columns, integers and texts.
std::unique_ptr<CKT_StorageDataSet> ParameterSet(int rows) {
  static const wchar_t* const kNames[] = {L"parmid", L"gangjin_mode", L"updatemode", L"parmtype", L"comtype",
                                          L"subcomtype", L"parmdisplayname", L"parmname", L"parmvalue",
                                          L"processtype", L"exp", L"invalidmsg", L"inputmode", L"datatype",
                                          L"hide", L"sortid", L"treenode"};
  static const bool kInteger[] = {true, true, true, true, true, true, false, false, false,
                                  true, false, false, true, true, true, true, false};
  auto set = std::make_unique<CKT_StorageDataSet>();
  for (int f = 0; f < 17; ++f) set->AddField(kNames[f], kInteger[f] ? FieldType_Integer : FieldType_Text, 0);
  set->ReserveRows(static_cast<std::size_t>(rows));
  for (int r = 0; r < rows; ++r) {
    NDataModelRecord& row = set->AppendLoadedRow();
    for (int f = 0; f < 17; ++f) {
      if (kInteger[f]) {
        row.SetLoadedInteger(f, r * 17 + f);
      } else {
        const std::string text = (f == 6 ? "\xe5\x8f\x82\xe6\x95\xb0 " : "value_") + std::to_string(r) + "_" +
                                 std::to_string(f);
        row.SetLoadedText(f, text.data(), text.size());
      }
    }
  }
  return set;
}

// One side of a comparison: a name for its counter and the work of one call.
struct Side {
  const char* name;
  std::function<void()> work;
};

// Times each side in its own block of calls, one side after the other, so
// that no side is measured in the heap that another side's frees just left
// (a 10 MB copy right after a load's frees takes several times as long as
// in a heap of its own). Each block starts with an untimed call that brings
// the heap to that side's steady state. The first side is the subject; the
// counter "ratio" is its time over the second side's, "vs_<name>" over each
// further side's. Answers each side's nanoseconds a call.
std::vector<double> Compare(benchmark::State& state, int calls, std::initializer_list<Side> sides) {
  const std::vector<Side> list(sides);
  std::vector<double> nanos(list.size(), 0.0);
  for (auto _ : state) {
    for (std::size_t s = 0; s < list.size(); ++s) {
      list[s].work();
      const auto start = Clock::now();
      for (int c = 0; c < calls; ++c) list[s].work();
      nanos[s] += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
  }
  const double perCall = static_cast<double>(state.iterations()) * calls;
  for (std::size_t s = 0; s < list.size(); ++s)
    state.counters[std::string(list[s].name) + "_us"] = nanos[s] / perCall / 1000;
  state.counters["ratio"] = nanos[1] > 0 ? nanos[0] / nanos[1] : 0;
  for (std::size_t s = 2; s < list.size(); ++s)
    state.counters[std::string("vs_") + list[s].name] = nanos[s] > 0 ? nanos[0] / nanos[s] : 0;
  for (double& n : nanos) n /= perCall;
  return nanos;
}

// The packed bytes of a set, and the raw baseline: a new[] copy of them.
struct Packed {
  explicit Packed(const CKT_StorageDataSet& set) {
    BYTE* buffer = nullptr;
    set.DataSet2Buffer(buffer, length);
    bytes.reset(buffer);
  }
  void Copy() const {
    auto* copy = new BYTE[length];
    std::memcpy(copy, bytes.get(), static_cast<std::size_t>(length));
    benchmark::DoNotOptimize(copy);
    delete[] copy;
  }
  std::unique_ptr<BYTE[]> bytes;
  long length = 0;
};

void BM_DataSet2Buffer(benchmark::State& state) {
  auto set = ParameterSet(10000);
  const Packed reference(*set);
  Compare(state, 20,
          {{"pack",
            [&] {
              BYTE* buffer = nullptr;
              long n = 0;
              set->DataSet2Buffer(buffer, n);
              benchmark::DoNotOptimize(buffer);
              delete[] buffer;
            }},
           {"copy", [&] { reference.Copy(); }}});
  state.counters["bytes"] = static_cast<double>(reference.length);
}
BENCHMARK(BM_DataSet2Buffer)->Unit(benchmark::kMillisecond);

void BM_Buffer2DataSet(benchmark::State& state) {
  auto set = ParameterSet(10000);
  const Packed reference(*set);
  Compare(state, 20,
          {{"unpack",
            [&] {
              CKT_StorageDataSet back;
              if (!back.Buffer2DataSet(reference.bytes.get(), reference.length, 0)) std::abort();
            }},
           {"copy", [&] { reference.Copy(); }}});
}
BENCHMARK(BM_Buffer2DataSet)->Unit(benchmark::kMillisecond);

// libxml2 on its own, on the document a set saves: writing the same
// elements, attributes and texts with its text writer, and parsing the
// same bytes into a tree (as the load does) or walking them with its
// streaming reader, each touching every text.
class LibXml {
 public:
  explicit LibXml(const CString& text) : utf8_(text.ToUtf8()) {
    std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> doc(
        xmlReadMemory(utf8_.data(), static_cast<int>(utf8_.size()), nullptr, "UTF-8", kOptions), xmlFreeDoc);
    if (!doc) std::abort();
    Record(xmlDocGetRootElement(doc.get()));
  }

  // The document written from the recorded events: the same bytes as the
  // set's. With escaping the writer escapes each text itself; without, the
  // texts go out raw once the three characters markup needs are replaced
  // (as the set's writer does), the cheaper way to the same bytes.
  std::string Write(bool escaping) const {
    std::unique_ptr<xmlBuffer, void (*)(xmlBuffer*)> buffer(xmlBufferCreate(), xmlBufferFree);
    xmlTextWriter* writer = xmlNewTextWriterMemory(buffer.get(), 0);
    if (!writer) std::abort();
    std::string escaped;
    int rc = xmlTextWriterStartDocument(writer, nullptr, "UTF-8", nullptr);
    for (const Event& e : events_) {
      const xmlChar* a = X(e.a);
      switch (e.kind) {
        case Event::Start: rc |= xmlTextWriterStartElement(writer, a); break;
        case Event::Attribute: rc |= xmlTextWriterWriteAttribute(writer, a, X(e.b)); break;
        case Event::Text:
          if (escaping) {
            rc |= xmlTextWriterWriteString(writer, a);
          } else {
            const std::string& text = Escape(e.a, escaped);
            rc |= xmlTextWriterWriteRawLen(writer, X(text), static_cast<int>(text.size()));
          }
          break;
        case Event::End: rc |= xmlTextWriterEndElement(writer); break;
      }
    }
    rc |= xmlTextWriterEndDocument(writer);
    xmlFreeTextWriter(writer);  // flushes into the buffer
    if (rc < 0) std::abort();
    return std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                       static_cast<std::size_t>(xmlBufferLength(buffer.get())));
  }

  // Parses into a tree, sums the text lengths and frees the tree.
  std::size_t ParseTree() const {
    xmlDoc* doc = xmlReadMemory(utf8_.data(), static_cast<int>(utf8_.size()), nullptr, "UTF-8", kOptions);
    if (!doc) std::abort();
    const std::size_t total = TextBytes(xmlDocGetRootElement(doc));
    xmlFreeDoc(doc);
    return total;
  }

  // Walks the bytes with the streaming reader and sums the text lengths.
  std::size_t ParseStream() const {
    xmlTextReader* reader = xmlReaderForMemory(utf8_.data(), static_cast<int>(utf8_.size()), nullptr, "UTF-8",
                                               kOptions);
    if (!reader) std::abort();
    std::size_t total = 0;
    int rc = 0;
    while ((rc = xmlTextReaderRead(reader)) == 1) {
      if (xmlTextReaderNodeType(reader) == XML_READER_TYPE_TEXT) {
        const xmlChar* value = xmlTextReaderConstValue(reader);
        total += value ? std::strlen(reinterpret_cast<const char*>(value)) : 0;
      }
    }
    xmlFreeTextReader(reader);
    if (rc != 0) std::abort();
    return total;
  }

  const std::string& Utf8() const { return utf8_; }

 private:
  static constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

  struct Event {
    enum Kind { Start, Attribute, Text, End } kind;
    std::string a, b;
  };

  static const std::string& Escape(const std::string& text, std::string& out) {
    if (text.find_first_of("&<>") == std::string::npos) return text;
    out.clear();
    for (char c : text) {
      if (c == '&') out += "&amp;";
      else if (c == '<') out += "&lt;";
      else if (c == '>') out += "&gt;";
      else out += c;
    }
    return out;
  }
  static const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
  static std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

  void Record(const xmlNode* node) {
    events_.push_back({Event::Start, S(node->name), {}});
    for (const xmlAttr* attr = node->properties; attr; attr = attr->next) {
      std::unique_ptr<xmlChar, void (*)(void*)> value(xmlNodeListGetString(node->doc, attr->children, 1), xmlFree);
      events_.push_back({Event::Attribute, S(attr->name), S(value.get())});
    }
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (child->type == XML_ELEMENT_NODE) Record(child);
      else if (child->type == XML_TEXT_NODE) events_.push_back({Event::Text, S(child->content), {}});
    }
    events_.push_back({Event::End, {}, {}});
  }

  static std::size_t TextBytes(const xmlNode* node) {
    std::size_t total = 0;
    for (const xmlNode* child = node->children; child; child = child->next) {
      if (child->type == XML_ELEMENT_NODE) total += TextBytes(child);
      else if (child->type == XML_TEXT_NODE && child->content)
        total += std::strlen(reinterpret_cast<const char*>(child->content));
    }
    return total;
  }

  std::string utf8_;
  std::vector<Event> events_;
};

// Saving the XML text, against libxml2 writing the same document and a copy
// of the text, each in a heap of its own.
void BM_XmlSave(benchmark::State& state) {
  auto set = ParameterSet(10000);
  CString reference;
  if (!set->SaveDataSetXMLBuf_NoDelete(reference)) std::abort();
  const LibXml libxml(reference);
  if (libxml.Write(false) != libxml.Utf8() || libxml.Write(true) != libxml.Utf8()) {
    std::fprintf(stderr, "the libxml2 baseline does not write the set's document\n");
    std::abort();
  }
  Compare(state, 5,
          {{"save",
            [&] {
              CString text;
              if (!set->SaveDataSetXMLBuf_NoDelete(text)) std::abort();
              benchmark::DoNotOptimize(text.GetString());
            }},
           {"libxml2_write", [&] { benchmark::DoNotOptimize(libxml.Write(false)); }},
           {"copy",
            [&] {
              CString copy(reference.str());
              benchmark::DoNotOptimize(copy.GetString());
            }}});
  state.counters["chars"] = reference.GetLength();
  state.counters["utf8_bytes"] = static_cast<double>(libxml.Utf8().size());
}
BENCHMARK(BM_XmlSave)->Unit(benchmark::kMillisecond)->Iterations(3);

// Loading the XML text, against libxml2 parsing the same document into a
// tree, its streaming reader on it, and a copy of the text.
void BM_XmlLoad(benchmark::State& state) {
  auto set = ParameterSet(10000);
  CString reference;
  if (!set->SaveDataSetXMLBuf_NoDelete(reference)) std::abort();
  const LibXml libxml(reference);
  Compare(state, 5,
          {{"load",
            [&] {
              CKT_StorageDataSet back;
              if (!back.LoadDataSetXMLBuf(reference, 0) || back.GetRowCount() != 10000) std::abort();
            }},
           {"libxml2_tree", [&] { benchmark::DoNotOptimize(libxml.ParseTree()); }},
           {"libxml2_reader", [&] { benchmark::DoNotOptimize(libxml.ParseStream()); }},
           {"copy",
            [&] {
              CString copy(reference.str());
              benchmark::DoNotOptimize(copy.GetString());
            }}});
  state.counters["chars"] = reference.GetLength();
}
BENCHMARK(BM_XmlLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

// Batches of lookups on 100,000 rows sorted by an integer key, against
// std::lower_bound on a vector of the same keys: one clock reading a batch,
// not one a lookup, which would outweigh a lookup of some 150 ns.
constexpr std::size_t kProbes = 4096;

void BM_Bisearch(benchmark::State& state) {
  const int rows = 100000;
  CKT_StorageDataSet set;
  set.AddField(L"id", FieldType_Integer, 10);
  set.AddField(L"name", FieldType_Text, 0);
  std::vector<int> keys;
  for (int r = 0; r < rows; ++r) {
    NDataModelRecord& row = set.AppendLoadedRow();
    row.SetLoadedInteger(0, r * 3);
    keys.push_back(r * 3);
  }
  set.AddSortField(L"id", 1);
  set.Sort();
  std::mt19937 random(7);
  std::vector<int> probes(kProbes);
  for (int& p : probes) p = static_cast<int>(random() % (rows * 3));
  const std::vector<double> nanos = Compare(state, 20,
          {{"bisearch",
            [&] {
              for (int key : probes) benchmark::DoNotOptimize(set.Bisearch(0, key));
            }},
           {"lower_bound", [&] {
              for (int key : probes) {
                auto it = std::lower_bound(keys.begin(), keys.end(), key);
                benchmark::DoNotOptimize(it != keys.end() && *it == key ? it - keys.begin() : -1);
              }
            }}});
  state.counters["bisearch_ns_per_lookup"] = nanos[0] / kProbes;
  state.counters["lower_bound_ns_per_lookup"] = nanos[1] / kProbes;
}
BENCHMARK(BM_Bisearch)->Unit(benchmark::kMillisecond);

// The same with a text key.
void BM_BisearchText(benchmark::State& state) {
  const int rows = 100000;
  CKT_StorageDataSet set;
  set.AddField(L"name", FieldType_Text, 0);
  std::vector<std::string> keys;
  for (int r = 0; r < rows; ++r) {
    char text[32];
    std::snprintf(text, sizeof text, "parm%07d", r);
    set.AppendLoadedRow().SetLoadedText(0, text, std::strlen(text));
    keys.emplace_back(text);
  }
  set.AddSortField(L"name", 1);
  set.Sort();
  std::mt19937 random(7);
  std::vector<CString> probes;
  std::vector<std::string> rawProbes;
  for (std::size_t k = 0; k < kProbes; ++k) {
    rawProbes.push_back(keys[random() % rows]);
    probes.push_back(CString::FromUtf8(rawProbes.back()));
  }
  const std::vector<double> nanos = Compare(state, 20,
          {{"bisearch",
            [&] {
              for (const CString& key : probes) benchmark::DoNotOptimize(set.Bisearch(0, key));
            }},
           {"lower_bound", [&] {
              for (const std::string& key : rawProbes) {
                auto it = std::lower_bound(keys.begin(), keys.end(), key);
                benchmark::DoNotOptimize(it != keys.end() && *it == key ? it - keys.begin() : -1);
              }
            }}});
  state.counters["bisearch_ns_per_lookup"] = nanos[0] / kProbes;
  state.counters["lower_bound_ns_per_lookup"] = nanos[1] / kProbes;
}
BENCHMARK(BM_BisearchText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
