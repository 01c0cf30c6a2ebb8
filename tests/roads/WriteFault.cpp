/*
 * Builds SQL that puts row triggers on the tables of a SQLite file, with one counter row shared
 * between them. Arm creates both, Seen reads the count, and Disarm has to come before a second
 * Arm, whose "create table" would otherwise fail.
 */
#include "WriteFault.h"

#include <string>

#include "RawDb.h"

namespace roads {
namespace {

constexpr const char* kCounter = "road_fault";

}  // namespace

void WriteFault::Arm(const std::filesystem::path& db, int nth) {
  std::string sql = std::string("create table ") + kCounter + "(seen integer, nth integer); insert into " + kCounter +
                    " values(0, " + std::to_string(nth) + ");";
  for (const std::string& table : Tables(db)) {
    if (table == kCounter) continue;
    for (const char* op : {"insert", "update", "delete"}) {
      // With nth = 2 the first row raises seen to 1 and passes, the second raises it to 2 and
      // aborts. With nth = 0 nothing aborts, because seen is at least 1 when it is compared.
      sql += std::string("create trigger \"") + kCounter + "_" + table + "_" + op + "\" before " + op + " on \"" +
             table + "\" begin update " + kCounter + " set seen = seen + 1; select raise(abort, 'injected write fault') from " +
             kCounter + " where seen = nth; end;";
    }
  }
  Exec(db, sql);
}

int WriteFault::Seen(const std::filesystem::path& db) {
  return std::stoi(Scalar(db, std::string("select seen from ") + kCounter));
}

void WriteFault::Disarm(const std::filesystem::path& db) {
  std::string sql;
  for (const Row& trigger :
       Query(db, std::string("select name from sqlite_master where type = 'trigger' and name like '") + kCounter + "%'"))
    sql += "drop trigger \"" + trigger.at(0) + "\";";
  sql += std::string("drop table ") + kCounter + ";";
  Exec(db, sql);
}

}  // namespace roads
