/*
 * Builds the two full-screen windows in which the order and its comment lines are typed. The
 * fields are tied to the caller's own variables, which are edited in place, so these have to
 * outlive the windows. The field numbers are the link to the form's loop, which acts on the number
 * of the field just completed.
 */
#include "maintenance/registration_windows.h"

namespace drav {

using platform::alt_key;
using platform::button_field;
using platform::entry_field;
using platform::radio_field;
using platform::RadioOption;
using F = RegistrationField;

// The field list follows the numbering of RegistrationField, so a new field needs an entry in
// both. The pictures of the zip code, phone and expiry date recur in the report with the same
// layout; change them together, or the print will differ from the screen.
platform::WindowTemplate RegistrationOrderWindow(RegistrationOrderValues& order) {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Registration";
  platform::add_block_frame(t, platform::BlockFrameTop::kFullTop);
  // Row, column and text of each label. "Name     :" at column 3 fills columns 3 to 12 and its
  // entry starts at 14, so a label that moves or grows may need its entry in the field list moved
  // too.
  const platform::WindowText labels[] = {
      {2, 24, "TAMSEL REGISTRATION FORM"},
      {3, 4, "REGISTER TO GET SOFTWARE MANUAL, LATEST REVISIONS, MOST CURRENT DATA FILES"},
      {5, 3, "Name     :"},
      {5, 48, "Date       :"},
      {6, 3, "Address  : "},
      {7, 3, "Address2 : "},
      {8, 3, "City     :"},
      {9, 3, "State    :"},
      {9, 48, "US Zip Code:"},
      {10, 3, "Phone    :"},
      {11, 3, "For our International Customers:"},
      {12, 3, "Country  :"},
      {12, 45, "Postal Code:"},
      {13, 3, "Where did you get your copy of DRAV ?:"},
      {14, 3, "Type of Disks desired:"},
      {14, 53, "Density: "},
      {15, 3, "We accept Visa and Mastercard:"},
      {16, 3, "Type of Payment:"},
      {17, 38, "Account#:"},
      {18, 38, "Exp Date:"},
      {19, 3, "AMOUNT ENCLOSED:"},
  };
  // Appended rather than assigned, so that texts already in the template after the frame call are
  // kept.
  t.texts.insert(t.texts.end(), std::begin(labels), std::end(labels));
  // A radio option stores its text cut to the variable ("Hi " as "Hi").
  t.fields = {
      entry_field(F::kName, 5, 14, "s30", order.name),
      entry_field(F::kDate, 5, 61, "d1", order.date),
      entry_field(F::kAddress, 6, 14, "s30", order.address),
      entry_field(F::kAddress2, 7, 14, "s30", order.address2),
      entry_field(F::kCity, 8, 14, "s30", order.city),
      entry_field(F::kState, 9, 14, "s20", order.state),
      entry_field(F::kZipCode, 9, 61, "p#####-####p", order.zip_code),
      entry_field(F::kPhone, 10, 14, "p(###) ###-####p", order.phone),
      entry_field(F::kCountry, 12, 14, "s20", order.country),
      entry_field(F::kPostalCode, 12, 58, "s20", order.postal_code),
      entry_field(F::kSource, 13, 42, "s20", order.source),
      radio_field(F::kDiskSize, order.disk_size,
                  {RadioOption{14, 26, "3 1/2", "3 1/2"}, RadioOption{14, 38, "5 1/4", "5 1/4"}}),
      radio_field(F::kDensity, order.density,
                  {RadioOption{14, 63, "Hi ", "Hi "}, RadioOption{14, 72, "Lo", "Lo"}}),
      radio_field(F::kPayment, order.payment,
                  {RadioOption{16, 26, "Check", "Check"}, RadioOption{16, 36, "Visa", "Visa"},
                   RadioOption{16, 46, "M/C", "M/C"}}),
      entry_field(F::kAccountNumber, 17, 48, "s20", order.account_number),
      entry_field(F::kExpiryDate, 18, 48, "p## / ##p", order.expiry_date),
      entry_field(F::kAmount, 19, 20, "n6.2", order.amount),
      button_field(F::kAddComments, 23, 12, " &Add Comments |", alt_key('A')),
      button_field(F::kPrint, 23, 32, " &Print |", platform::kCtrlEnterKey),
      button_field(F::kCancel, 23, 47, " &Cancel |", alt_key('C')),
      button_field(F::kHelp, 23, 62, "  &Help  |", alt_key('H')),
  };
  return t;
}

platform::WindowTemplate RegistrationCommentsWindow(RegistrationCommentLines& comments) {
  platform::WindowTemplate t;
  t.rows = 25;
  t.columns = 80;
  t.row = 1;
  t.column = 1;
  t.help_id = "Registration";
  t.texts = {{2, 3, "Add your"}, {3, 3, "Comments"}};
  for (int line = RegistrationCommentsField::kFirstLine;
       line <= RegistrationCommentsField::kLastLine; ++line) {
    // Fields count from 1 and the array from 0: field 1 edits element 0, field 22 element 21.
    // Sixty characters from column 19 end at column 78, inside the 80 columns.
    t.fields.push_back(
        entry_field(line, line, 19, "s60", comments[static_cast<std::size_t>(line - 1)]));
  }
  // kOk is 23, one past the last line, so adding it after the loop keeps the list in field order.
  t.fields.push_back(
      button_field(RegistrationCommentsField::kOk, 24, 46, "   &Ok   |", alt_key('O')));
  return t;
}

}  // namespace drav
