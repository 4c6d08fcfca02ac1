// Every soil-model code that the reader accepts is known to each place that meets its
// layers: a code that reads properties has its criterion in the dispatch (under the name
// of its code), a soil class at layer interfaces, a block in the echo of the soil layers
// and a soil type in the summary of the soil properties. A model added to some of these
// places and not to the others fails here, instead of running with a layer that the
// report leaves out. The codes come from the reader itself, not from a list.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/errors.hpp"
#include "common/run_state.hpp"
#include "input/blocks.hpp"
#include "input/reader.hpp"
#include "input/sections.hpp"
#include "input/soil_layers.hpp"
#include "report/report_state.hpp"
#include "report/soil_layers_echo.hpp"
#include "soil/cohesive.hpp"
#include "soil/dispatch.hpp"
#include "support/channel_capture.hpp"

namespace varek::test {
namespace {

enum class Read_As { Refused, Without_Properties, With_Properties };

struct Code_Read {
    int code;
    Read_As as;
};

// How the reader takes a layer of the code with nothing after it: it refuses the code as
// outside its range, takes the layer whole (a model without properties), or goes on to
// the layer's property record and meets the end of the input there.
Read_As As_The_Reader_Takes(int code) {
    Channel_Capture capture;
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("varek-codes-" + std::to_string(::getpid()) + ".inp")).string();
    std::ofstream(path, std::ios::binary) << "1\n" << code << " 0 10\n";
    errors_values.i_Error_Number = 0;
    if (!Open_Input_File(path)) {
        ADD_FAILURE() << "the input " << path << " does not open";
        return Read_As::Refused;
    }
    Read_Soil_Layers();
    Close_Input_File();
    std::filesystem::remove(path);
    const int error = errors_values.i_Error_Number;
    errors_values.i_Error_Number = 0;
    if (capture.Report().find("The soil-model code of soil layer 1, ") != std::string::npos) return Read_As::Refused;
    return error == 0 ? Read_As::Without_Properties : Read_As::With_Properties;
}

// Every code the reader accepts, offered every code from well below the first to well
// beyond the names table.
const std::vector<Code_Read>& Codes_The_Reader_Accepts() {
    static const std::vector<Code_Read> accepted = [] {
        std::vector<Code_Read> codes;
        for (int code = -5; code <= 3 * Max_Soil_Model_Codes; ++code) {
            const Read_As as = As_The_Reader_Takes(code);
            if (as != Read_As::Refused) codes.push_back({code, as});
        }
        return codes;
    }();
    return accepted;
}

class Soil_Model_Codes : public Report_Test {
protected:
    void SetUp() override {
        Report_Test::SetUp();
        Fill_Soil_Model_Names();
        Clear_Warning_Counts();
    }
    void TearDown() override {
        Clear_Warning_Counts();
        Restore_Run_State();  // the profile of every code goes
        Report_Test::TearDown();
    }
};

// A code that reads properties has a criterion, called under the name of that code; a
// code read without properties has none. And a criterion in the dispatch is reachable
// from the input.
TEST_F(Soil_Model_Codes, TheReaderAcceptsExactlyTheCodesTheDispatchKnows) {
    const std::vector<Code_Read>& accepted = Codes_The_Reader_Accepts();
    ASSERT_FALSE(accepted.empty());
    std::vector<int> with_criterion;
    for (const Code_Read& c : accepted) {
        ASSERT_GE(c.code, 1) << "the model names are kept by code from 1";
        ASSERT_LE(c.code, Max_Soil_Model_Codes) << "code " << c.code << " has no room in the names table";
        const std::string name = Soil_Model_Name(c.code);
        if (c.as == Read_As::With_Properties) {
            EXPECT_EQ(PY_Criterion_Code(name), c.code)
                << "code " << c.code << " reads properties, but the dispatch calls no criterion of its name '" << name
                << "'";
            with_criterion.push_back(c.code);
        } else {
            EXPECT_EQ(PY_Criterion_Code(name), 0) << "code " << c.code << " reads no properties, yet has a criterion";
        }
    }
    for (int code = 1; code <= Max_Soil_Model_Codes; ++code) {
        if (PY_Criterion_Code(Soil_Model_Name(code)) == 0) continue;
        EXPECT_NE(std::find(with_criterion.begin(), with_criterion.end(), code), with_criterion.end())
            << "the criterion of code " << code << " (" << Soil_Model_Name(code)
            << ") is in the dispatch, but the reader does not read its layers";
    }
}

// One layer of every code the reader accepts, in code order, 10 ft each: every layer with
// a criterion has a soil class at its interfaces, its block in the echo and its soil type
// in the summary.
TEST_F(Soil_Model_Codes, EveryLayerWithACriterionHasItsClassEchoBlockAndSummaryRow) {
    const std::vector<Code_Read>& accepted = Codes_The_Reader_Accepts();
    const int n = static_cast<int>(accepted.size());
    ASSERT_LE(n, Max_Soil_Layers);
    soil_layers_values.i_Number_of_Layers = n;
    soil_layers_values.i_Number_of_Depth_Points = soil_layers_values.i_Number_of_Gamma_Points = 2 * n;
    for (int a = 1; a <= n; ++a) {
        i_SoilLayer_py_Type(a) = accepted[static_cast<std::size_t>(a - 1)].code;
        XLayerTop(a) = X_Soil_Point(2 * a - 1) = 10.0 * (a - 1);
        XLayerBottom(a) = X_Soil_Point(2 * a) = 10.0 * a;
        for (int e : {2 * a - 1, 2 * a}) {
            Gamma_Soil(e) = 100.0;
            Cohesion_Soil(e) = 1000.0;  // a strength: cemented silt is cohesive
            i_Rock_Type(e) = 1;
            i_Piedmont_Test(e) = 1;
            i_User_Curve_Points(e) = 2;
            Y_User(2, e) = 1.0;
            P_User(2, e) = 10.0;
        }
    }
    soil_layers_values.X_Ground_Surface = 0.0;
    sections_values.Pile_Length = 10.0 * n;

    Channel_Capture capture;
    Print_Soil_Layers();
    const std::string report = capture.Report();
    EXPECT_NE(report.find("The soil profile is modelled using " + std::to_string(n) + " layers"), std::string::npos);
    const std::vector<std::string> lines = Channel_Capture::Lines(report);
    const auto summary = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Summary of Input Soil Properties") != std::string::npos;
    });
    ASSERT_NE(summary, lines.end()) << report;

    for (int a = 1; a <= n; ++a) {
        const int code = i_SoilLayer_py_Type(a);
        if (accepted[static_cast<std::size_t>(a - 1)].as != Read_As::With_Properties) continue;
        EXPECT_NE(fn_Soil_Class_of_Layer(a, Cohesion_Soil(2 * a)), Soil_Class_None)
            << "code " << code << " has no soil class for the strength at its interfaces";

        const std::string heading = Line_With(lines, "Layer " + std::to_string(a) + " is ");
        EXPECT_GT(heading.size(), ("Layer " + std::to_string(a) + " is ").size())
            << "code " << code << " has no block in the echo of the soil layers";

        // The summary row of the layer's top: its number in 3 columns, 5 blanks, the soil type.
        std::string number = std::to_string(a);
        number.insert(0, 3 - number.size(), ' ');
        const auto row = std::find_if(summary, lines.end(),
                                      [&](const std::string& l) { return l.compare(0, 8, number + "     ") == 0; });
        ASSERT_NE(row, lines.end()) << "layer " << a << " has no row in the summary\n" << report;
        EXPECT_NE(row->substr(8, 19).find_first_not_of(' '), std::string::npos)
            << "code " << code << " has no soil type in the summary: " << *row;
    }
}

}  // namespace
}  // namespace varek::test
