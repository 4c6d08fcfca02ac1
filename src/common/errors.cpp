#include "common/errors.hpp"

namespace varek {

void Error_Stop(std::string_view, int error_number) { i_Error_Number = error_number; }

void Add_Warning(int) {}

}  // namespace varek
