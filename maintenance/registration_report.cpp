/*
 * Lays out the printed order form as a body and a form-feed footer, the body's fields being
 * callbacks into the caller's order and comment lines. Binding copies no values: a text is fetched
 * when its callback runs. The card fields go through a second callback that looks at the payment
 * at that same moment.
 */
#include "maintenance/registration_report.h"

#include <cstddef>
#include <functional>
#include <string>

#include "platform/calendar.h"
#include "platform/picture.h"

namespace drav {

using platform::ReportStructure;

namespace {

// A text of the order as it stands.
template <std::size_t N>
std::function<std::string()> Shown(const platform::FixedString<N>& text) {
  // Captures a reference, so the callback returns what the text holds when it is called and must
  // not be called once the text is gone.
  return [&text] { return text.str(); };
}

// A text of the order held in the shown form of a pattern picture.
template <std::size_t N>
std::function<std::string()> Shown(const platform::FixedString<N>& text, const char* picture) {
  // Only the pointer to the picture is kept, so the picture has to live as long as the callback;
  // the string literals passed below do.
  return [&text, picture] { return platform::format_text(text.view(), picture); };
}

// A card detail, blank when the order is paid by check.
std::function<std::string()> CardDetail(const RegistrationOrderValues& order,
                                        std::function<std::string()> shown) {
  // The inner callback is moved in and owned by the returned one, because the caller passes a
  // temporary; the order is held by reference only.
  return [&order, shown = std::move(shown)] {
    return PaysByCheck(order.payment.view()) ? std::string() : shown();
  };
}

}  // namespace

// The price in the body's text is a literal of its own, so a change of kRegistrationFeeCents has
// to be repeated there.
void BindRegistrationReport(platform::Report& report, const RegistrationOrderValues& order,
                            const RegistrationCommentLines& comments) {
  ReportStructure body(ReportStructure::Role::kDetail, 56);
  // Lines 4 and 5, under the name, stay blank.
  body.text(1, 1, "DRAV Registration Form")
      .text(3, 1, "MAIL TO :  TAMSEL")
      .text(8, 1, "  For your registration and payment of $49.95 you will receive a manual,")
      .text(9, 1, "  our latest version of the software, and the most current monthly data files.")
      .text(11, 1, "  Name    :")
      .field(11, 13, 30, Shown(order.name))
      .text(11, 43, "     Date:")
      .field(11, 55, 8, [&order] { return platform::date_text(order.date); })
      .text(13, 1, "  Address :")
      .field(13, 13, 30, Shown(order.address))
      .text(15, 1, "  Address2:")
      .field(15, 13, 30, Shown(order.address2))
      .text(17, 1, "  City    :")
      .field(17, 13, 30, Shown(order.city))
      .text(19, 1, "  State   :")
      .field(19, 13, 20, Shown(order.state))
      .text(19, 33, "    US Zip:")
      .field(19, 44, 10, Shown(order.zip_code, "p#####-####pb"))
      .text(21, 1, "  Country :")
      .field(21, 13, 20, Shown(order.country))
      .text(21, 33, "    Postal Code :")
      .field(21, 51, 20, Shown(order.postal_code))
      .text(23, 1, "  Phone   :")
      .field(23, 13, 14, Shown(order.phone, "p(###) ###-####pb"))
      .text(25, 1, "  Where did you get your copy of DRAV ?")
      .field(25, 41, 20, Shown(order.source))
      .text(27, 1, "  Type of Disk desired :")
      .field(27, 25, 5, Shown(order.disk_size))
      .text(27, 30, "        Density:")
      .field(27, 46, 2, Shown(order.density))
      .text(29, 1, "  Type of Payment :")
      .field(29, 21, 5, Shown(order.payment))
      .text(29, 26, "  Account #:")
      .field(29, 39, 20, CardDetail(order, Shown(order.account_number)))
      .text(30, 1, "                           Exp date:")
      .field(30, 39, 7, CardDetail(order, Shown(order.expiry_date, "p## / ##p")))
      .text(32, 1, "  Amount of Payment :$")
      .field(32, 23, 6, [&order] { return platform::format_number(order.amount.value(), "n6.2"); })
      .text(34, 1, "  Comments:")
      .text(56, 1, "                      YOUR SUPPORT IS GREATLY APPRECIATED !");
  for (int line = 0; line < kRegistrationCommentLines; ++line)
    body.field(34 + line, 13, 60, Shown(comments[static_cast<std::size_t>(line)]));

  ReportStructure footer(ReportStructure::Role::kFooter, 1);
  footer.form_feed(1);

  // The body goes in first to become structure 1, the number kRegistrationReportBody that the
  // caller prints.
  report.add(std::move(body));
  report.add(std::move(footer));
}

}  // namespace drav
