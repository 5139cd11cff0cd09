// RegistrationForm: the mail-in order form for the manual, the latest
// version of the program and current data files, filled in on screen and
// printed to send by post.
//
// The form edits RegistrationOrder and RegistrationComments
// (maintenance_globals.h) in place, so reopening it shows what was typed
// before in this run; it reads and writes no file. Completing the name sets
// the date to today and the amount to 49.95, every time. Completing the
// phone enables Country and Postal Code when no US zip code is given and
// disables them otherwise; choosing the payment disables Account# and Exp
// Date for "Check" and enables them otherwise. Add Comments edits the 22
// comment lines until their Ok; Print (also Ctrl+Enter) prints the form and
// the form stays open; Cancel (or Esc) is the only way out.
#pragma once

namespace drav {

// The windows and their fields (RegistrationField, RegistrationCommentsField)
// are declared in registration_windows.h.
void RegistrationForm();

// Prints RegistrationReport from the order to PrintDestination (DATAFILE.TXT
// for "FILE"). A parallel printer that is not ready gets the order form's
// offline warning and nothing is printed; a device that cannot be opened or
// fails is warned about.
void PrintRegistrationForm();

}  // namespace drav
