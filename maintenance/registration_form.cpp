#include "maintenance/registration_form.h"

#include <initializer_list>
#include <string>

#include "frame/globals.h"
#include "frame/print_destination.h"
#include "frame/print_destination_warnings.h"
#include "maintenance/maintenance_globals.h"
#include "maintenance/registration_report.h"
#include "maintenance/registration_windows.h"
#include "platform/keys.h"
#include "platform/report.h"
#include "platform/screen.h"
#include "platform/services.h"
#include "platform/window.h"

namespace drav {

namespace {

using F = RegistrationField;

// Shows the comment lines until their Ok (or an interrupt, which the order
// form then leaves by its Cancel).
void EditRegistrationComments(platform::Window& comments) {
  comments.open();
  for (;;) {
    comments.display();
    const int field = comments.accept();
    if (field == RegistrationCommentsField::kOk || platform::interrupt_requested()) break;
  }
  comments.close();
}

// The name was completed: today's date and the registration fee.
void DateAndPriceTheOrder() {
  RegistrationOrder.date = platform::current_date();
  // The fee always fits the amount's DECIMAL(5,2).
  static_cast<void>(RegistrationOrder.amount.store_scaled(kRegistrationFeeCents));
}

void SetEnabled(platform::Window& order, std::initializer_list<int> fields, bool enabled) {
  for (const int field : fields) order.set_enabled(field, enabled);
}

}  // namespace

void RegistrationForm() {
  platform::Window comments(RegistrationCommentsWindow(RegistrationComments));
  platform::Window order(RegistrationOrderWindow(RegistrationOrder));
  order.open();
  for (;;) {
    order.display();
    const int field = order.accept();
    // Esc (and an interrupt) goes out through Cancel at the next turn.
    if (platform::last_key_code() == platform::kEscKey && field != F::kCancel) {
      order.select(F::kCancel);
      platform::push_key(platform::kEnterKey);
    }
    switch (field) {
      case F::kName: DateAndPriceTheOrder(); break;
      case F::kPhone:
        SetEnabled(order, {F::kCountry, F::kPostalCode},
                   !HasUsZipCode(RegistrationOrder.zip_code.view()));
        break;
      case F::kPayment:
        SetEnabled(order, {F::kAccountNumber, F::kExpiryDate},
                   !PaysByCheck(RegistrationOrder.payment.view()));
        break;
      case F::kAddComments: EditRegistrationComments(comments); break;
      case F::kPrint: PrintRegistrationForm(); break;
      case F::kCancel: order.close(); return;
      case F::kHelp:
        platform::push_key(platform::kHelpKey);
        order.select(0);
        break;
      default: break;
    }
  }
}

void PrintRegistrationForm() {
  const std::string device = ReportDeviceName(PrintDestination.view());
  if (!PrinterReadyOrWarn(device, OfflineWording::kOrderForm)) return;
  platform::Report report(kRegistrationReportPageLength);
  BindRegistrationReport(report, RegistrationOrder, RegistrationComments);
  if (!OpenReportOrWarn(report, device)) return;
  // A failed write is kept by the report and warned about when it closes.
  static_cast<void>(report.print(kRegistrationReportBody));
  static_cast<void>(CloseReportOrWarn(report, device));
}

}  // namespace drav
