// The registration order: what the user types into the mail-in order form,
// and the rules the form applies to it.
//
// The order lives in memory only (RegistrationOrder and RegistrationComments,
// maintenance_globals.h): blank at program start, kept for the run, never
// written to a keyed file. The card number reaches a file only when the user
// prints the form and the print destination is FILE.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/decimal.h"
#include "platform/fixed_string.h"

namespace drav {

struct RegistrationOrderValues {
  platform::FixedString<30> name;
  std::int32_t date = 0;  // day number (platform/calendar.h); 0: none
  platform::FixedString<30> address;
  platform::FixedString<30> address2;
  platform::FixedString<30> city;
  platform::FixedString<20> state;
  platform::FixedString<10> zip_code;  // held as shown, "12345-6789"
  platform::FixedString<14> phone;     // held as shown, "(555) 123-4567"
  platform::FixedString<20> country;
  platform::FixedString<20> postal_code;
  platform::FixedString<20> source;          // where the copy came from
  platform::FixedString<5> disk_size;        // "3 1/2" or "5 1/4"
  platform::FixedString<2> density;          // "Hi" or "Lo"
  platform::FixedString<5> payment;          // "Check", "Visa" or "M/C"
  platform::FixedString<20> account_number;  // the card number
  platform::FixedString<7> expiry_date;      // held as shown, "09 / 28"
  platform::Decimal<5, 2> amount;
};

inline constexpr int kRegistrationCommentLines = 22;
using RegistrationCommentLines = std::array<platform::FixedString<60>, kRegistrationCommentLines>;

// The price of a registration, in cents.
inline constexpr std::int64_t kRegistrationFeeCents = 4995;

// Every text blank, the date and the amount 0.
void ClearRegistration(RegistrationOrderValues& order, RegistrationCommentLines& comments);

// True when the zip code field holds a US zip code: some digit other than
// 0 (a field left blank or typed as zeros holds none).
bool HasUsZipCode(std::string_view zip_code);

// True for the payment "Check" (any case): no card number is asked for.
bool PaysByCheck(std::string_view payment);

}  // namespace drav
