#include "report/echo.hpp"

namespace varek {

void Print_Input_Data() {}

}  // namespace varek
