// Routines of the run not yet written; each is replaced by its own file as it lands.
#include "control/not_available.hpp"
#include "control/pile_length.hpp"
#include "common/channel.hpp"
#include "common/fmt.hpp"
#include "input/soil_layers.hpp"
#include "soil/dispatch.hpp"

namespace varek {

void Compute_Ytop_vs_Pile_Length(int&) {
    Stop_Not_Available("The study of pile-head deflection against pile length");
}

}  // namespace varek
