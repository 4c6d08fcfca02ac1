// Set-up shared by the block-reader tests: the reader fixture with the options that
// gate the blocks switched off and US customary units in force.
#pragma once

#include <string>

#include "input/options.hpp"
#include "input/test_reader_support.hpp"

namespace varek_test {

class Block_Test : public Input_Test {
protected:
    void SetUp() override {
        Input_Test::SetUp();
        varek::options_values.IUNITS = varek::i_Units_USCS;
        varek::options_values.b_UseLRFD = false;
        varek::options_values.b_UsePYModifiers = false;
        varek::options_values.b_UseDistributedLoading_ONE = varek::options_values.b_UseDistributedLoading_ALL = false;
        varek::options_values.b_UseSoilMovement_ONE = varek::options_values.b_UseSoilMovement_ALL = false;
        varek::options_values.b_ComputeKmatrix = varek::options_values.b_ComputePushover =
            varek::options_values.b_ComputePileBuckling = false;
        varek::options_values.ib_PrintPYCurves = 0;
    }
    // A fresh set-up inside a test, for tables of cases that each need one.
    void Restart() {
        TearDown();
        SetUp();
    }
    // The next line of the input, to show where a block stopped reading.
    std::string Next_Line() {
        std::string line;
        if (!varek::Read_Whole_Line(line)) return "<end of file>";
        return line;
    }
};

}  // namespace varek_test
