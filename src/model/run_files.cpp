#include "model/run_files.hpp"

#include <sys/stat.h>

namespace varek {
namespace {

bool Id_Of(const std::string& path, Run_File_Id& id) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    id = {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
    return true;
}

}  // namespace

bool Note_Run_File(const std::string& path) {
    Run_File_Id id;
    if (i_Number_of_Run_Files >= k_Max_Run_Files || !Id_Of(path, id)) return false;
    Run_File_Ids(++i_Number_of_Run_Files) = id;
    return true;
}

bool fn_Is_Run_File(const std::string& path) {
    if (i_Number_of_Run_Files == 0) return false;
    Run_File_Id id;
    if (!Id_Of(path, id)) return false;
    for (int k = 1; k <= i_Number_of_Run_Files; ++k)
        if (Run_File_Ids(k).device == id.device && Run_File_Ids(k).inode == id.inode) return true;
    return false;
}

}  // namespace varek
