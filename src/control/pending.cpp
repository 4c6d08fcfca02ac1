// Routines of the run not yet written; each is replaced by its own file as it lands.

namespace varek {}  // namespace varek
