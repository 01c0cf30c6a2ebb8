// Codes shared by every data set: field types, row buffers and row states.
#pragma once

// Field types as schemas declare them (AddField takes them as plain ints).
enum FieldType : int {
  FieldType_FixedText = 1,  // text of a declared length in characters
  FieldType_Integer = 3,
  FieldType_Double = 6,
  FieldType_Text = 15,  // text, or bytes when flagged as blob
};

// The row buffers of a data set: visible rows, deleted rows waiting to be
// written, rows hidden by a filter.
enum NDataBuffer : int {
  NDataBuffer_Primary = 0,
  NDataBuffer_Delete = 1,
  NDataBuffer_Filter = 2,
};

// Row states. New rows are inserted when written, modified rows updated by
// their original key values, unchanged rows left alone.
enum class NDataRowStatus : int {
  Unchanged = 0,
  Modified = 1,
  New = 2,
};
