// The files a run reads and writes, known by their identity on their device, so that
// another name of one of them (a link, a path through another folder) is recognised
// before a file of the run is created over it.
#pragma once

#include <string>

#include "common/run_state.hpp"
#include "common/tables.hpp"

namespace varek {

struct Run_File_Id {
    unsigned long long device = 0;
    unsigned long long inode = 0;
};

// The input and the three output files of this run, once they are open.
inline constexpr int k_Max_Run_Files = 4;
inline Table<Run_File_Id, k_Max_Run_Files> Run_File_Ids;
inline int i_Number_of_Run_Files = 0;

inline const Run_Values run_files_run_values{i_Number_of_Run_Files};

// False, and nothing noted, when the file does not exist.
bool Note_Run_File(const std::string& path);
// True when the name is another name of a file the run has noted.
bool fn_Is_Run_File(const std::string& path);

}  // namespace varek
