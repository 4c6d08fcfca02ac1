// Prestressing strands of prestressed sections (types 5 to 10).
#pragma once

namespace varek {

// Puts the strand data into the working set, selects the strand law and writes
// the strand details and geometry table.
void Report_Prestressing_Strands();

}  // namespace varek
