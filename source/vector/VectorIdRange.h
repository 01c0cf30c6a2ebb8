// Where a diagram id is stored. Library diagrams of the system database are
// numbered up to kLastLibraryID; the project and the public component library
// number their own diagrams above it. Every routing test and every new id
// uses this one rule, so no id falls between the two sides.
#pragma once

#include <climits>

struct CVectorIDRange {
  static constexpr int kLastLibraryID = 10000000;

  // Ids up to kLastLibraryID (10000000 included) are library diagrams.
  static constexpr bool IsLibraryID(int id) { return id <= kLastLibraryID; }
  // Ids above it are diagrams of the project or of the public library.
  static constexpr bool IsProjectID(int id) { return id > kLastLibraryID; }

  // The id of a new project or public diagram: the table's largest id, raised
  // to kLastLibraryID when smaller, plus 1; 0 when the table holds the
  // largest int already.
  static constexpr int NextID(int largest) {
    if (largest == INT_MAX) return 0;
    return (largest < kLastLibraryID ? kLastLibraryID : largest) + 1;
  }
};
