// Section records not yet written; each is replaced by its own file as it lands.
#include "input/section_records.hpp"

namespace varek {}  // namespace varek
