// Echo of the depths at which p-y curves are printed, with their checks.
#pragma once

namespace varek {

// Keeps the depths between the ground surface and the pile tip and rewrites their
// count and the print switch (1 when any depth is kept, else 0); a depth below the
// tip stops the run with input error 30, one above the ground surface or negative
// with input error 29.
void Print_PY_Output_Depths();

}  // namespace varek
