#include "report/case_results.hpp"

namespace varek {

void Print_Load_Case_Results(int&, int&) {}

}  // namespace varek
