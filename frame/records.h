// The program's data files: record layouts, declarations, and the one
// record buffer and file object of each file.
//
// Every procedure reaches a file through these globals. A record buffer
// holds the file's current record (the one last read or added; PUT and
// DELETE act on it) and carries records from one procedure to the next.
//
//   file      buffer  file object  DOS file      attributes         keys
//   DRAVDATA  Dra     DravData     DRAVDATA.DAT  RECLAIM, no CREATE DraKNumber, DraKRNumber
//   WHATIF    Wha     WhatIf       WHATIF.DAT    CREATE             WhaKNumber, WhaKRNumber
//   SETUPS    Set     Setups       SETUPS.DAT    CREATE             none (record 1 only)
//   SAYINGS   Say     Sayings      SAYINGS.DAT   CREATE             SayKNumber
//   DATAFILE  Dfl     DataFile     DATAFILE.DAT  CREATE, text file  none
// Every key is on one integer field, ascending, unique, and optional (a
// record whose key value is 0 is not in the key).
#pragma once

#include <cstddef>
#include <cstdint>

#include "frame/month_numbering.h"
#include "platform/decimal.h"
#include "platform/fixed_string.h"
#include "platform/keyed_file.h"
#include "platform/record_declaration.h"
#include "platform/text_file.h"

namespace drav {

using platform::Decimal;
using platform::FixedString;

// Monthly record of DRAVDATA (and WHATIF). In WHATIF, NUMBER counts the
// months after the newest real month (1 = the month after it). CPI and UNEMP
// of a month are entered two months late: the two newest months hold 0.
struct MonthlyRecord {
  std::int32_t NUMBER;   // month number, 1 = January 1965
  std::int32_t RNUMBER;  // -NUMBER, for newest-first order
  std::int32_t YEAR;     // calendar year of the month
  FixedString<3> MON;    // "Jan" ... "Dec"
  Decimal<7, 2> S_P500;  // S&P 500 close
  Decimal<5, 2> PRIME;   // prime rate, %
  Decimal<5, 2> TBILL;   // 90-day Treasury-bill rate, %
  Decimal<5, 2> TBOND;   // 30-year Treasury-bond rate, %
  Decimal<5, 2> CPI;     // consumer price index (lagged)
  Decimal<5, 2> UNEMP;   // unemployment rate, % (lagged)
  Decimal<5, 2> SPDIVM;  // S&P 500 dividend yield, %
  Decimal<5, 2> SPPEM;   // S&P 500 price/earnings ratio
  Decimal<7, 2> GOLD;    // gold price
};
// Naturally aligned as declared: the offsets are the stored ones.
static_assert(sizeof(MonthlyRecord) == 44 && offsetof(MonthlyRecord, MON) == 12 &&
              offsetof(MonthlyRecord, S_P500) == 15 && offsetof(MonthlyRecord, GOLD) == 40);

// Settings record of SETUPS; only record number 1 is used. Packed: 15 bytes.
struct __attribute__((packed)) SettingsRecord {
  std::int16_t GOLD;           // maximum % of gold in an allocation
  std::int16_t STOCKS;         // maximum % of stocks
  std::int16_t BONDS;          // maximum % of 30-year Treasury bonds
  std::int16_t ZERO;           // maximum % of zero-coupon bonds
  FixedString<1> OSCREEN;      // "Y" = show the opening notice
  FixedString<6> DESTINATION;  // "LPT1".."LPT4", "COM1".."COM4" or "FILE"
};
static_assert(sizeof(SettingsRecord) == 15);

// Saying of SAYINGS.
struct SayingRecord {
  FixedString<62> LINE1;  // also its line in the sayings list
  std::int16_t NUMBER;    // 1, 2, 3 ... (key SAY:KNUMBER)
  FixedString<62> LINE2;
  FixedString<62> LINE3;
};
static_assert(sizeof(SayingRecord) == 188 && offsetof(SayingRecord, NUMBER) == 62 &&
              offsetof(SayingRecord, LINE3) == 126);

// Export line of DATAFILE: CPI and UNEMP come last here.
struct ExportRecord {
  FixedString<5> YEAR;
  FixedString<4> MON;
  FixedString<7> S_P500;
  FixedString<7> PRIME;
  FixedString<7> TBILL;
  FixedString<7> TBOND;
  FixedString<7> SPDIVM;
  FixedString<7> SPPEM;
  FixedString<7> GOLD;
  FixedString<7> CPI;
  FixedString<7> UNEMP;
};
static_assert(sizeof(ExportRecord) == 72);

// Declarations (field lists in record order, keys, attributes).
extern const platform::RecordDeclaration DravDataDeclaration;
extern const platform::RecordDeclaration WhatIfDeclaration;
extern const platform::RecordDeclaration SetupsDeclaration;
extern const platform::RecordDeclaration SayingsDeclaration;
extern const platform::RecordDeclaration DataFileDeclaration;

// Keys, as indexes into their declaration's key list.
inline constexpr platform::KeyIndex DraKNumber = 0;   // DRA:K_NUMBER on DRA:NUMBER
inline constexpr platform::KeyIndex DraKRNumber = 1;  // DRA:K_RNUMBER on DRA:RNUMBER
inline constexpr platform::KeyIndex WhaKNumber = 0;   // WHA:K_NUMBER on WHA:NUMBER
inline constexpr platform::KeyIndex WhaKRNumber = 1;  // WHA:K_RNUMBER on WHA:RNUMBER
inline constexpr platform::KeyIndex SayKNumber = 0;   // SAY:KNUMBER on SAY:NUMBER

// Record buffers.
extern MonthlyRecord Dra;
extern MonthlyRecord Wha;
extern SettingsRecord Set;
extern SayingRecord Say;
extern ExportRecord Dfl;

// Files, each bound to its buffer.
extern platform::KeyedFile DravData;
extern platform::KeyedFile WhatIf;
extern platform::KeyedFile Setups;
extern platform::KeyedFile Sayings;
extern platform::TextFile DataFile;

// Clears the four keyed record buffers (blanks and zeros), as at start.
void ClearKeyedRecordBuffers();

}  // namespace drav
