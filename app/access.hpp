// What a delivered output gets of the earlier output it replaces.
#pragma once

#include <sys/stat.h>

#include <string>

namespace varek::host {

// Whether the files the engine makes in the private folder `work` (a descriptor) take an
// access list from it: the folder's default one, which it took from the output folder's.
bool Files_Take_An_Access_List(int work);

// Gives the file `leaf` of the private folder `work`, at `made`, what the owner gave the
// earlier output at `earlier_path` (`earlier`, its status), before it takes that one's name:
// its group where the caller may give it, its mode, its access list and the other attributes
// of its own (not the `security.` labels the system gives every file). What cannot be given
// leaves the new file giving no one access that the earlier one did not give.
void Give_Earlier_Access(int work, const char* leaf, const std::string& made, const std::string& earlier_path,
                         const struct stat& earlier, bool takes_access_list);

}  // namespace varek::host
