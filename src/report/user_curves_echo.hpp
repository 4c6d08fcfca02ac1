// Echo of one section with user-defined bending curves (type 13), which also
// completes the curves' derived column in the section record.
#pragma once

namespace varek {

// The block of section k inside the pile-property echo. Moment-EI curves get their
// curvature (M / EI), moment-curvature curves their stiffness (M / curvature, 0 at
// zero curvature, a zero first point taking the second point's value). The section
// analysis reads the completed stiffness later in the run.
void Print_User_MEI_Properties(int k);

}  // namespace varek
