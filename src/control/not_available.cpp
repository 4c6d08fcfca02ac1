/*
 * Formats one error text, sends it to both the report and message channels, then stops the run.
 */
#include "control/not_available.hpp"

#include <string>

#include "common/channel.hpp"
#include "common/errors.hpp"

namespace varek {

void Stop_Not_Available(std::string_view what) {
    if (i_Error_Number > 0) return;
    const std::string problem = "Problem:  " + std::string(what) + " is not available in this version of the program.";
    const std::string solution =
        "Solution: Remove it from the input data, or analyse the input with a version that provides it.";
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(2);
        ch->Line("**** Runtime Error No. 98 ****");
        ch->Line();
        ch->Line(problem);
        ch->Line(solution);
        ch->Line();
    }
    // The status is 200 plus the printed number, as 11 gives 211, so 98, RUN00098 and 298 must
    // change together.
    Error_Stop("RUN00098", 298);
}

}  // namespace varek
