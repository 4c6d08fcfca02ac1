// Section records not yet written; each is replaced by its own file as it lands.
#include "input/section_records.hpp"

namespace varek {

void Read_Strand_Data() {}
void Set_Strand_Properties(int&, int&, int&) {}

}  // namespace varek
