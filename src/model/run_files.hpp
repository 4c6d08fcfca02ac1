// The files a run reads and writes, known by their identity on their device, so that
// another name of one of them (a link, a path through another folder) is recognised
// before a file of the run is created over it.
#pragma once

#include <string>

#include "common/tables.hpp"

namespace varek {

struct Run_File_Id {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool folder = false;
    bool character_device = false;  // /dev/null, a terminal: no output there overwrites another
};

// The input and the three output files of this run, once they are open.
inline constexpr int k_Max_Run_Files = 4;
inline Table<Run_File_Id, k_Max_Run_Files> Run_File_Ids{Static_Storage};

struct Run_Files_Values {
    int i_Number_of_Run_Files = 0;
};
extern Run_Files_Values run_files_values;

// The identity of the file a name leads to; false when it leads to none.
bool fn_File_Id(const std::string& path, Run_File_Id& id);
void Note_Run_File(const Run_File_Id& id);
// True when the file is one the run has noted, under whatever name; never for a character
// device, which may take several outputs.
bool fn_Is_Run_File(const Run_File_Id& id);
bool fn_Is_Run_File(const std::string& path);

}  // namespace varek
