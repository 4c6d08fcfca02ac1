// Equilibrium check of a solved pile: verification line or warning.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/writers.hpp"
#include "control/test_pile_reference.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using test::Channel_Capture;
using test::Set_Head;
using test::Set_Up_Reference_Pile;
using test::Walk_Down_Pile;

// The tests compare the whole report with this text, so the blank lines around the sentence count
// too, and any further output makes them fail.
const std::string Verified =
    "\nOutput Verification: Computed forces and moments are within specified convergence limits.\n\n";

class Equilibrium_Fixture : public ::testing::Test {
protected:
    void SetUp() override {
        options_values.IUNITS = i_Units_USCS;
        Set_Unit_Labels(options_values.IUNITS);
        options_values.b_PrintSummaryOnly = false;
        options_values.b_ComputeKmatrix = false;
    }
    // Only the two print options are put back here; the units that a test changes are set again by
    // the next SetUp.
    void TearDown() override {
        options_values.b_PrintSummaryOnly = false;
        options_values.b_ComputeKmatrix = false;
    }
    // A solved reference pile in layered soil with a loaded head.
    void Solve_Layered(int type) {
        // The order matters: the set-up comes first, then the soil, head and axial load that
        // replace its values, and Solve last, so that the deflections belong to exactly these
        // inputs.
        Set_Up_Reference_Pile(100);
        for (int i = 1; i <= nodes_values.i_Number_of_Nodes; ++i) Es_Node(i) = X_Node(i) < 240.0 ? 300.0 : 5000.0;
        // The first head value is 1.0e4 for types 1 to 3 and 0.05 for types 4 and 5. The second is
        // 1.0e9 for type 3, -1.0e-3 for types 2 and 5, and 2.0e5 for types 1 and 4.
        Set_Head(type, type <= 3 ? 1.0e4 : 0.05, type == 3 ? 1.0e9 : (type == 2 || type == 5 ? -1.0e-3 : 2.0e5));
        case_state_values.Axial_Load = 1.0e5;
        test::Solve();
    }
    // Soil reaction at one node no longer matches the deflections: a case built to fail.
    void Spoil_Node(int i) { Es_Node(i) *= 3.0; }
};

using Equilibrium_Check = Equilibrium_Fixture;

TEST_F(Equilibrium_Check, SolvedPileIsVerifiedForEveryHeadType) {
    for (int type = 1; type <= 5; ++type) {
        // A new capture for each type keeps the text of one solve from being compared with that of
        // the next.
        Channel_Capture cap;
        Solve_Layered(type);
        Walk_Down_Pile(1);
        EXPECT_LE(std::fabs(equilibrium_values.Moment_Imbalance_Max), 1.0) << "type " << type;
        EXPECT_EQ(cap.Report(), Verified) << "type " << type;
        EXPECT_EQ(cap.Messages(), "") << "type " << type;
    }
}

TEST_F(Equilibrium_Check, ImbalanceAboveTheLimitWritesTheWarningOnBothFiles) {
    Channel_Capture cap;
    Solve_Layered(1);
    // Spoiling must come after the solve and before the walk. Solving again would fit the
    // deflections to the tripled stiffness and the imbalance would vanish.
    Spoil_Node(30);
    Walk_Down_Pile(1);
    EXPECT_GT(std::fabs(equilibrium_values.Moment_Imbalance_Max), 1.0);
    // The spoilt reaction enters the segments on both sides of node 30 (calls 31 and 32).
    EXPECT_GE(equilibrium_values.i_Node_Max_Force_Imbalance, 31);
    EXPECT_LE(equilibrium_values.i_Node_Max_Force_Imbalance, 32);
    const auto rep = Channel_Capture::Lines(cap.Report());
    // An assertion, not an expectation, because the lines below are read by index up to 16.
    ASSERT_EQ(rep.size(), 17u);
    EXPECT_EQ(rep[2], "**** Warning - POSSIBLE Solution ERROR 5501 ****");
    EXPECT_EQ(rep[4], "Problem: The force and moment imbalances may be too large for a good solution.");
    // The label fills 52 columns and the number the next 12, so the unit starts at column 64.
    EXPECT_EQ(rep[15].substr(0, 52), "Maximum internal moment imbalance for pile        = ");
    EXPECT_EQ(rep[15].substr(64), " in-lbs");
    EXPECT_EQ(rep[16].substr(64), " lbs");
    const auto msg = Channel_Capture::Lines(cap.Messages());
    ASSERT_EQ(msg.size(), 17u);
    // The two channels carry different numbers, 5501 in the report and 550 in the messages, and
    // only the message lines are checked for a node number.
    EXPECT_EQ(msg[2], "**** Warning - POSSIBLE Solution ERROR 550 ****");
    EXPECT_EQ(msg[15].substr(0, 62), "Maximum internal moment imbalance for pile solution         = ");
    EXPECT_NE(msg[15].find(" in-lbs at node "), std::string::npos);
    const std::string node_end = " lbs at node " + std::to_string(equilibrium_values.i_Node_Max_Force_Imbalance);
    EXPECT_EQ(msg[16].substr(msg[16].size() - node_end.size()), node_end);
}

TEST_F(Equilibrium_Check, SiRunsWriteTheMessageBlockFirst) {
    options_values.IUNITS = i_Units_SI;
    // SetUp has already chosen USCS labels, so changing the unit system alone would leave them in
    // the text.
    Set_Unit_Labels(options_values.IUNITS);
    Channel_Capture cap;
    Solve_Layered(2);
    Spoil_Node(50);
    Walk_Down_Pile(1);
    const auto msg = Channel_Capture::Lines(cap.Messages());
    ASSERT_GE(msg.size(), 3u);
    // The SI heading is in mixed case, unlike the capitals of the USCS one, and the comparison is
    // case-sensitive.
    EXPECT_EQ(msg[2], "**** Warning - Possible Solution Error 550 ****");
    const auto rep = Channel_Capture::Lines(cap.Report());
    ASSERT_GE(rep.size(), 7u);
    EXPECT_EQ(rep[2], "**** Warning - Possible Solution Error 5501 ****");
    EXPECT_EQ(rep[6], "The cause of the imbalance may be due to extreme changes in magnitude");
    EXPECT_EQ(rep[7], "of nonlinear bending stiffness within the top three nodal points of the pile");
    EXPECT_NE(cap.Report().find(" m-kN\n\n"), std::string::npos);
}

TEST_F(Equilibrium_Check, SummaryOrStiffnessRunsOmitOnlyTheVerificationLine) {
    for (const bool summary_only : {true, false}) {
        // Each pass sets just one of the two options, so each is shown to suppress the
        // verification line by itself.
        options_values.b_PrintSummaryOnly = summary_only;
        options_values.b_ComputeKmatrix = !summary_only;
        {
            // The inner block ends this capture before the next begins, so the second report holds
            // the spoilt solve alone.
            Channel_Capture cap;
            Solve_Layered(1);
            Walk_Down_Pile(1);
            EXPECT_EQ(cap.Report(), "");
        }
        Channel_Capture cap;
        Solve_Layered(1);
        Spoil_Node(30);
        Walk_Down_Pile(1);
        EXPECT_NE(cap.Report().find("ERROR 5501"), std::string::npos);
    }
}

TEST_F(Equilibrium_Check, ImbalanceOfExactlyTheLimitIsWithinIt) {
    // An unloaded, undeflected pile whose head moment is declared as m: the first
    // segment's moment imbalance is m exactly, every other imbalance 0.
    for (const double m : {1.0, std::nextafter(1.0, 2.0)}) {
        Channel_Capture cap;
        Set_Up_Reference_Pile(40);
        Set_Head(i_BC_Shear_Moment, 0.0, m);
        // Solve is left out on purpose of the check: it would deflect the pile until m was
        // balanced. The two values of m, 1.0 and the next double above it, show that the limit
        // itself still passes.
        Walk_Down_Pile(1);
        EXPECT_EQ(equilibrium_values.Moment_Imbalance_Max, m);
        // The walk records the first segment under index 3, not 1.
        EXPECT_EQ(equilibrium_values.i_Node_Max_Moment_Imbalance, 3);
        if (m == 1.0) {
            EXPECT_EQ(cap.Report(), Verified);
        } else {
            EXPECT_NE(cap.Report().find("ERROR 5501"), std::string::npos);
        }
    }
}

TEST_F(Equilibrium_Check, WithoutTheReportFlagAFailureWritesNothing) {
    Channel_Capture cap;
    Solve_Layered(1);
    Spoil_Node(30);
    Walk_Down_Pile(0);
    // The imbalance is still computed when the flag is 0; only the writing depends on it.
    EXPECT_GT(std::fabs(equilibrium_values.Moment_Imbalance_Max), 1.0);
    EXPECT_EQ(cap.Report(), "");
    EXPECT_EQ(cap.Messages(), "");
}

}  // namespace
}  // namespace varek
