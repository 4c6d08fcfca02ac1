/*
 * Keeps a table of device and inode pairs for the files of the run and answers whether an id or a
 * path leads to one of them.
 */
#include "model/run_files.hpp"

#include <sys/stat.h>

#include "common/run_state.hpp"

namespace varek {

Run_Files_Values run_files_values;
static const Run_State_Entry run_files_entry{[] { run_files_values = Run_Files_Values{}; }};

namespace {
}  // namespace

bool fn_File_Id(const std::string& path, Run_File_Id& id) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino), S_ISDIR(st.st_mode),
          S_ISCHR(st.st_mode)};
    return true;
}

void Note_Run_File(const Run_File_Id& id) {
    // The table is numbered from 1, so the count is raised before the slot is written; an id
    // beyond k_Max_Run_Files is not noted.
    if (run_files_values.i_Number_of_Run_Files < k_Max_Run_Files)
        Run_File_Ids(++run_files_values.i_Number_of_Run_Files) = id;
}

bool fn_Is_Run_File(const Run_File_Id& id) {
    if (id.character_device) return false;
    for (int k = 1; k <= run_files_values.i_Number_of_Run_Files; ++k)
        if (Run_File_Ids(k).device == id.device && Run_File_Ids(k).inode == id.inode) return true;
    return false;
}

bool fn_Is_Run_File(const std::string& path) {
    Run_File_Id id;
    // The order matters: id is compared only after fn_File_Id has filled it.
    return run_files_values.i_Number_of_Run_Files > 0 && fn_File_Id(path, id) && fn_Is_Run_File(id);
}

}  // namespace varek
