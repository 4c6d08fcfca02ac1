// The push-over analysis of the pile head.
#pragma once

namespace varek {

void Pushover_Analysis();

}  // namespace varek
