#include "report/summaries.hpp"

namespace varek {

void Write_Pile_Head_Summary() {}

}  // namespace varek
