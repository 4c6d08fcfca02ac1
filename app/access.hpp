// What a delivered output gets of the earlier output it replaces.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace varek::host {

// Whether the files the engine makes in the private folder `work` (a descriptor) take an
// access list from it: the folder's default one, which it took from the output folder's.
bool Files_Take_An_Access_List(int work);

// Gives the file `leaf` of the private folder `work`, at `made`, what the owner gave the
// earlier output at `earlier_path` (`earlier`, its status), before it takes that one's name:
// its group where the caller may give it, its mode, its access list and the other attributes
// of its own (not the `security.` labels the system gives every file). Only an earlier output
// of the caller's own that is the one name of its file passes anything on; any other file
// under the name (a hard link another user put there among them) gives nothing. What
// cannot be given leaves the new file giving no one access that the earlier one did not give.
// Returns the lines for the console that name each attribute that could not be given.
std::vector<std::string> Give_Earlier_Access(int work, const char* leaf, const std::string& made,
                                             const std::string& earlier_path, const struct stat& earlier,
                                             bool takes_access_list);

// Tests refuse an attribute through this seam, null in every run: called with the name of
// each attribute before it is given, a non-zero return stands for the system's error.
extern int (*Attribute_Give_Step)(const char* name);

}  // namespace varek::host
