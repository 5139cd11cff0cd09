// Window templates of the monthly data screens: the list of months, the
// form for one month and the printout's selection of months.
#pragma once

#include "platform/window.h"

namespace drav {

// Whole screen, help "Enter or Update Data". Field 1 the list (17 rows of
// 80), 2 Add Data, 3 Change, 4 Print, 5 Help, 6 Exit (Esc).
const platform::WindowTemplate& MonthlyDataListWindow();

// Whole screen, help "Add New Data". Fields 1-31 the texts and entries of
// the form (see monthly_data_form.h), 32 Ok, 33 Cancel, 34 Help.
const platform::WindowTemplate& MonthlyDataFormWindow();

// 14 x 43, no help. Field 1 LOW, 2 HIGH, 3 Ok, 4 Cancel.
const platform::WindowTemplate& PrintDataSelectionWindow();

}  // namespace drav
