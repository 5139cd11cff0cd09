// Window declarations of the registration order form: the order window and
// the window of its comment lines.
#pragma once

#include "maintenance/registration_order.h"
#include "platform/window.h"

namespace drav {

// Fields of the order window, by number: the order's values in their order,
// then the buttons.
struct RegistrationField {
  enum Id : int {
    kName = 1,
    kDate,
    kAddress,
    kAddress2,
    kCity,
    kState,
    kZipCode,
    kPhone,
    kCountry,  // 9-10: for an address outside the US
    kPostalCode,
    kSource,
    kDiskSize,  // 12-14: radio choices
    kDensity,
    kPayment,
    kAccountNumber,  // 15-16: the card, unless paid by check
    kExpiryDate,
    kAmount,
    kAddComments,
    kPrint,  // also Ctrl+Enter
    kCancel,
    kHelp,
  };
};

// Whole screen, help "Registration": every value of `order` is an entry.
platform::WindowTemplate RegistrationOrderWindow(RegistrationOrderValues& order);

// Fields of the comments window, by number: line n is field n.
struct RegistrationCommentsField {
  enum Id : int { kFirstLine = 1, kLastLine = kRegistrationCommentLines, kOk };
};

// Whole screen: the 22 lines of `comments` and Ok.
platform::WindowTemplate RegistrationCommentsWindow(RegistrationCommentLines& comments);

}  // namespace drav
