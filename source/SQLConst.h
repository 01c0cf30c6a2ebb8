// The text fragments that every statement of the library is joined from, and
// the names of the parameter configuration files and their keys.
//
// The fragments carry their own blanks, so joined statements hold double
// blanks (SQLConst::Delete + SQLConst::From gives " delete  from "); SQLite
// does not mind. They are constant arrays rather than CString objects so that
// they are ready before any static initialisation runs, whatever the order of
// the source files. Join them with a CString or std::wstring on the left:
//     CString sql = CString(SQLConst::Select) + L"*" + SQLConst::From + table;
#pragma once

namespace SQLConst {

inline constexpr wchar_t Insert[] = L" insert into ";
inline constexpr wchar_t Delete[] = L" delete ";
inline constexpr wchar_t Select[] = L" select ";
inline constexpr wchar_t Set[] = L" set ";
inline constexpr wchar_t Update[] = L" update ";
inline constexpr wchar_t From[] = L" from ";
inline constexpr wchar_t Where[] = L" where ";
inline constexpr wchar_t And[] = L" and ";
inline constexpr wchar_t Or[] = L" or ";
inline constexpr wchar_t OrderBy[] = L" order by ";
inline constexpr wchar_t Desc[] = L" desc ";
inline constexpr wchar_t Asc[] = L" asc ";
inline constexpr wchar_t GroupBy[] = L" group by ";
inline constexpr wchar_t In[] = L" in ";
inline constexpr wchar_t Dot[] = L".";
inline constexpr wchar_t Comma[] = L" , ";
inline constexpr wchar_t Quote[] = L"'";
inline constexpr wchar_t Equal[] = L" = ";
inline constexpr wchar_t Like[] = L" like ";
inline constexpr wchar_t InnerJoin[] = L" inner join ";
inline constexpr wchar_t On[] = L" on ";
inline constexpr wchar_t DoubleQuote[] = L"\"";
inline constexpr wchar_t IntFormat[] = L"%d";
inline constexpr wchar_t TextFormat[] = L"%s";
inline constexpr wchar_t Percent[] = L"%";
inline constexpr wchar_t Dollar[] = L"$";
inline constexpr wchar_t Blank[] = L" ";
inline constexpr wchar_t Semicolon[] = L";";
inline constexpr wchar_t Max[] = L" max";
inline constexpr wchar_t Min[] = L" min";
inline constexpr wchar_t LeftBracket[] = L"(";
inline constexpr wchar_t RightBracket[] = L")";
inline constexpr wchar_t Param[] = L"?";
inline constexpr wchar_t Zero[] = L" 0 ";
inline constexpr wchar_t One[] = L"1";
inline constexpr wchar_t Two[] = L"2";
inline constexpr wchar_t MinusOne[] = L"-1";
inline constexpr wchar_t MinusTwo[] = L"-2";
inline constexpr wchar_t Bar[] = L"|";
inline constexpr wchar_t Slash[] = L"/";
inline constexpr wchar_t TenThousand[] = L"100*100";
inline constexpr wchar_t CrLf[] = L"\r\n";
// What the getters give for a database kind that is not connected.
inline constexpr wchar_t Empty[] = L"";

}  // namespace SQLConst

// The parameter configuration files beside the system database, their section
// and key names. A key is looked up as it stands: "TQDListData " ends in a
// blank on purpose.
namespace ComParamsIniConst {

inline constexpr wchar_t ComParamsSetFile[] = L"ComParamsSet.ini";
inline constexpr wchar_t ConstDataFile[] = L"constdata.ini";

// "ComParamsSet.ini": one section per parameter, named "type|sub-type|name".
inline constexpr wchar_t SectionFormat[] = L"%d|%s|%s";
inline constexpr wchar_t CheckReg[] = L"CheckReg";
inline constexpr wchar_t CheckReg03[] = L"CheckReg03";
inline constexpr wchar_t CheckReg11[] = L"CheckReg11";
inline constexpr wchar_t ListData[] = L"ListData";
inline constexpr wchar_t ListData03[] = L"ListData03";
inline constexpr wchar_t ListData11[] = L"ListData11";
inline constexpr wchar_t ValidateExpr[] = L"ValidateExpr";
inline constexpr wchar_t ValidateExpr03[] = L"ValidateExpr03";
inline constexpr wchar_t ValidateExpr11[] = L"ValidateExpr11";
inline constexpr wchar_t HitInfo[] = L"HitInfo";
inline constexpr wchar_t HitInfo03[] = L"HitInfo03";
inline constexpr wchar_t HitInfo11[] = L"HitInfo11";

// "constdata.ini": every option list lies in the one section "ListData".
inline constexpr wchar_t ConstDataSection[] = L"ListData";
inline constexpr wchar_t lcxzListData[] = L"lcxzListData";
inline constexpr wchar_t TQDListData[] = L"TQDListData ";
inline constexpr wchar_t ZDJListData[] = L"ZDJListData";
inline constexpr wchar_t SJDJListData[] = L"SJDJListData";
inline constexpr wchar_t KZDJListData[] = L"KZDJListData";
inline constexpr wchar_t GJLXListData[] = L"GJLXListData";
inline constexpr wchar_t bflListData[] = L"bflListData";
inline constexpr wchar_t JDFFListData[] = L"JDFFListData";
inline constexpr wchar_t bhcListData[] = L"bhcListData";
inline constexpr wchar_t CGListData[] = L"CGListData";
inline constexpr wchar_t djxsListData[] = L"djxsListData";

}  // namespace ComParamsIniConst
