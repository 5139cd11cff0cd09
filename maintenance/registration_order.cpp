/*
 * Resets the in-memory order and supplies the tests that decide which address and card details
 * apply.
 */
#include "maintenance/registration_order.h"

namespace drav {

void ClearRegistration(RegistrationOrderValues& order, RegistrationCommentLines& comments) {
  order.name.clear();
  order.date = 0;
  order.address.clear();
  order.address2.clear();
  order.city.clear();
  order.state.clear();
  order.zip_code.clear();
  order.phone.clear();
  order.country.clear();
  order.postal_code.clear();
  order.source.clear();
  order.disk_size.clear();
  order.density.clear();
  order.payment.clear();
  order.account_number.clear();
  order.expiry_date.clear();
  order.amount.clear();
  for (platform::FixedString<60>& line : comments) line.clear();
}

bool HasUsZipCode(std::string_view zip_code) {
  // "00000-0000" gives false, "00501" true through its 5.
  return zip_code.find_first_of("123456789") != std::string_view::npos;
}

bool PaysByCheck(std::string_view payment) {
  // Case and trailing blanks don't count, so "check " matches; a payment not yet chosen counts as
  // not by check.
  return platform::upper_case(platform::trim_right(payment)) == "CHECK";
}

}  // namespace drav
