// Bars on a ring: positions of single bars and bundles, and the runtime errors
// 39 to 44 with what each leaves in the rows and the done flag.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/errors.hpp"
#include "section/bar_ring.hpp"
#include "support/channel_capture.hpp"

namespace varek {
namespace {

using Row = Table<double, i_Max_Ring_Bars>;

class Bar_Ring : public ::testing::Test {
protected:
    void SetUp() override { errors_values.i_Error_Number = 0; }
    void TearDown() override { errors_values.i_Error_Number = 0; }
    // Places the ring into X and Y; returns the done flag.
    bool Place(double D, double c, double db, int nb, int k) {
        bool done = false;
        Compute_Bar_Ring_Positions(X, Y, D, c, db, nb, k, done);
        return done;
    }
    static int Nonzero_After(const Row& r, int last) {
        int count = 0;
        for (int i = last + 1; i <= i_Max_Ring_Bars; ++i) count += r(i) != 0.0;
        return count;
    }
    Row X, Y;
    test::Channel_Capture cap;
};

TEST_F(Bar_Ring, FourSingleBarsOnTheAxes) {
    ASSERT_TRUE(Place(36.0, 3.0, 1.0, 4, 1));
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    const double want[4][2] = {{14.5, 0.0}, {0.0, 14.5}, {-14.5, 0.0}, {0.0, -14.5}};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_NEAR(X(i), want[i - 1][0], 1e-12) << i;
        EXPECT_NEAR(Y(i), want[i - 1][1], 1e-12) << i;
    }
    EXPECT_EQ(Nonzero_After(X, 4) + Nonzero_After(Y, 4), 0);
}

TEST_F(Bar_Ring, BundlesSitAboutTheirAxis) {
    const double R = 14.5, db = 1.0, alpha = 0.5 * db / R;
    for (int k : {2, 3}) {
        X.fill(7.0);
        ASSERT_TRUE(Place(36.0, 3.0, db, 4, k));
        for (int j = 0; j < 4; ++j) {
            const double axis = j * std::acos(-1.0) / 2.0;
            const int first = k * j + 1;
            EXPECT_NEAR(std::hypot(X(first), Y(first)), R, 1e-12);
            EXPECT_NEAR(std::remainder(std::atan2(Y(first), X(first)) - axis, 2 * std::acos(-1.0)), -alpha, 1e-12);
            EXPECT_NEAR(std::remainder(std::atan2(Y(first + 1), X(first + 1)) - axis, 2 * std::acos(-1.0)), alpha,
                        1e-12);
            if (k == 3) {
                // The third bar lies on the axis, the height of a triangle of side db further in.
                EXPECT_NEAR(std::hypot(X(first + 2), Y(first + 2)), R - 0.8660254037844386 * db, 1e-12);
                EXPECT_NEAR(std::remainder(std::atan2(Y(first + 2), X(first + 2)) - axis, 2 * std::acos(-1.0)), 0.0,
                            1e-12);
            }
        }
        EXPECT_EQ(Nonzero_After(X, 4 * k), 0) << "rows cleared first, k = " << k;
    }
}

TEST_F(Bar_Ring, OneBundleSitsOnTheCentre) {
    ASSERT_TRUE(Place(36.0, 3.0, 1.0, 1, 1));
    EXPECT_EQ(X(1), 0.0);
    EXPECT_EQ(Y(1), 0.0);
    ASSERT_TRUE(Place(36.0, 3.0, 1.0, 1, 2));
    EXPECT_EQ(X(1), -0.5);
    EXPECT_EQ(X(2), 0.5);
    EXPECT_EQ(Y(1), 0.0);
    EXPECT_EQ(Y(2), 0.0);
}

TEST_F(Bar_Ring, BarWiderThanThePileLeavesTheRows) {
    X.fill(3.0);
    Y.fill(4.0);
    EXPECT_FALSE(Place(10.0, 1.0, 11.0, 4, 1));
    EXPECT_EQ(errors_values.i_Error_Number, 239);
    EXPECT_EQ(X(1), 3.0);
    EXPECT_EQ(Y(300), 4.0);
    const std::string rep = cap.Report();
    EXPECT_NE(rep.find("**** Runtime Error No. 39 ****\n\n"
                       "Problem:  Input value for rebar diameter is greater than pile diameter.\n"
                       "Solution: Correct the pile geometry data.\n\n"),
              std::string::npos)
        << rep;
    EXPECT_EQ(cap.Messages(), "");
}

TEST_F(Bar_Ring, PileDiameterNotAboveZeroIsNamedBeforeTheBar) {
    // Any bar is wider than a pile of no diameter: the diameter is the mistake named.
    const struct {
        double D, db;
    } cases[] = {{0.0, -1.0}, {0.0, 1.0}, {-36.0, 1.0}, {-36.0, -40.0}, {std::nan(""), 1.0}};
    for (const auto& c : cases) {
        errors_values.i_Error_Number = 0;
        test::Channel_Capture each;
        X.fill(3.0);
        EXPECT_FALSE(Place(c.D, 1.0, c.db, 4, 1)) << c.D << ' ' << c.db;
        EXPECT_EQ(errors_values.i_Error_Number, 240) << c.D << ' ' << c.db;
        EXPECT_EQ(X(1), 3.0);
        const std::string rep = each.Report();
        EXPECT_NE(rep.find("**** Runtime Error No. 40 ****\n\n"
                           "Problem:  Input pile diameter is less than zero.\n"
                           "Solution: Correct the pile geometry data.\n\n"),
                  std::string::npos)
            << rep;
        EXPECT_EQ(rep.find("Error No. 39"), std::string::npos) << rep;
    }
}

TEST_F(Bar_Ring, ErrorsThatStillPlaceTheBars) {
    // Zero cover: error 41, bars on the circle of radius (D - db)/2.
    ASSERT_TRUE(Place(36.0, 0.0, 1.0, 4, 1));
    EXPECT_EQ(errors_values.i_Error_Number, 241);
    EXPECT_NEAR(X(1), 17.5, 1e-12);

    // Four bars per bundle: error 43, nothing placed, done all the same.
    X.fill(5.0);
    Y.fill(5.0);
    errors_values.i_Error_Number = 0;
    ASSERT_TRUE(Place(36.0, 3.0, 1.0, 4, 4));
    EXPECT_EQ(errors_values.i_Error_Number, 243);
    EXPECT_EQ(Nonzero_After(X, 0) + Nonzero_After(Y, 0), 0);

    // No bundles: error 42, and no division by zero.
    errors_values.i_Error_Number = 0;
    ASSERT_TRUE(Place(36.0, 3.0, 1.0, 0, 1));
    EXPECT_EQ(errors_values.i_Error_Number, 242);

    // A ring with no room inside the cover: error 44, with its heading in capitals.
    errors_values.i_Error_Number = 0;
    ASSERT_TRUE(Place(4.0, 3.0, 1.0, 4, 1));
    EXPECT_EQ(errors_values.i_Error_Number, 244);
    const std::string rep = cap.Report();
    EXPECT_NE(rep.find("**** RUNTIME ERROR NO. 44 ****\n\n"
                       "Problem:  Computed diameter of rebar circle is less than or equal to zero.\n"
                       "Solution: Correct pile geometry data.\n\n"),
              std::string::npos)
        << rep;
    EXPECT_NE(rep.find("Problem:  Clear cover over rebar is less than zero."), std::string::npos);
    EXPECT_NE(rep.find("Problem:  Number of bars per bundle is less than zero or greater than 3."), std::string::npos);
}

TEST_F(Bar_Ring, OversizedBarDiameterIsZeroedInTheCaller) {
    double D = 400.0, c = 3.0, db = 150.0;
    int nb = 4, k = 1;
    bool done = false;
    Compute_Bar_Ring_Positions(X, Y, D, c, db, nb, k, done);
    EXPECT_TRUE(done);
    EXPECT_EQ(db, 0.0);
    EXPECT_NEAR(X(1), 197.0, 1e-12);
}

TEST_F(Bar_Ring, MoreBarsThanTheRowsHoldStayWithinThem) {
    // 150 bundles of 3 pass the bundle check and fill the rows exactly (a table
    // fault would fail the test).
    ASSERT_TRUE(Place(200.0, 3.0, 0.5, 150, 3));
    EXPECT_EQ(errors_values.i_Error_Number, 0);
    EXPECT_NE(X(300), 0.0);
}

}  // namespace
}  // namespace varek
