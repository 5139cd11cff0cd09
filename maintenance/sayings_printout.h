// PrintSayings: prints every saying, in number order, to the print
// destination. A parallel printer that is not ready gets the offline
// warning and nothing is printed. Printing runs under the progress window
// and stops on Esc, the page in progress completed.
#pragma once

namespace drav {

void PrintSayings();

}  // namespace drav
