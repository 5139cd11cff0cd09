// RegistrationReport: the printed order form, one page.
//
// Structures, numbered as the report engine numbers them:
//   1 body (56 lines): the order's values and its 22 comment lines;
//   2 page footer (1 line): form feed.
// Page length 58, width 80. The card number and its expiry date print only
// when the order is not paid by check.
#pragma once

#include "maintenance/registration_order.h"
#include "platform/report.h"

namespace drav {

inline constexpr int kRegistrationReportPageLength = 58;
inline constexpr int kRegistrationReportBody = 1;

// Adds the two structures to `report` (made with
// kRegistrationReportPageLength), bound to `order` and `comments`, which must
// outlive the report.
void BindRegistrationReport(platform::Report& report, const RegistrationOrderValues& order,
                            const RegistrationCommentLines& comments);

}  // namespace drav
