#include "input/options.hpp"

#include "common/channel.hpp"
#include "common/errors.hpp"
#include "input/reader.hpp"

namespace varek {

namespace {

void Write_Error_55() {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 55 ****");
        ch->Blank_Lines(1);
        ch->Line("Problem:  The number of pile increments is less than 40.");
        ch->Blank_Lines(1);
        ch->Line("Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.");
    }
    Error_Stop("INP00055", 155);
}

void Write_Error_56() {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Line("**** Input Data Error No. 56 ****");
        ch->Blank_Lines(1);
        ch->Line("Problem:  The number of pile increments is more than 500.");
        ch->Blank_Lines(1);
        ch->Line("Solution: Limit the number of pile increments to 500 or less.");
    }
    Error_Stop("INP00056", 156);
}

// Report file only.
void Write_Error_81(int limit) {
    Rep.Line("***** Input Data Error No. 81 *****");
    Rep.Blank_Lines(1);
    Rep << "Problem: Input value for iterations limit = " << fmt::I0(limit)
        << (limit > 1000 ? " and is more than 1,000 iteractions" : " and is less than 30 iteractions");
    Rep.End_Line();
    Rep.Line("Solution:  Correct input value to be between 30 and 1000 iterations.");
    Rep.Blank_Lines(2);
    Error_Stop("INP00081", 181);
}

void Write_Error_75() {
    for (Channel* ch : {&Rep, &Msg}) {
        ch->Blank_Lines(1);
        ch->Line("**** Input Data Error No. 75 ****");
        ch->Blank_Lines(1);
        ch->Line("Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.");
        ch->Line("Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.");
        ch->Blank_Lines(1);
    }
    Error_Stop("INP00075", 175);
}

// Errors 65 to 68 share one layout, written to the run-message file first.
void Write_Tolerance_Error(int error_no, const char* problem, const char* recommendation) {
    for (Channel* ch : {&Msg, &Rep}) {
        ch->Blank_Lines(1);
        *ch << "**** Input Data Error No. " << fmt::I0(error_no) << " ****";
        ch->End_Line();
        ch->Blank_Lines(1);
        ch->Line(problem);
        ch->Line(recommendation);
        ch->Blank_Lines(1);
    }
    Error_Stop("INP" + fmt::Int(5, error_no, 5), 100 + error_no);
}

void Check_Convergence_Tolerance() {
    const double tol = rd_ConvergenceTolerance;
    if (IUNITS == i_Units_USCS) {
        if (tol < 1.0E-20) {
            Write_Tolerance_Error(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                                  "The recommended value for convergence tolerance is 0.00001 inches.");
        } else if (tol > 0.1) {
            Write_Tolerance_Error(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                                  "The recommended value for convergence tolerance is 0.00001 inches.");
        }
    } else if (IUNITS == i_Units_SI) {
        if (tol < 2.54E-22) {
            Write_Tolerance_Error(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                                  "The recommended value for convergence tolerance is 2.54E-7 meters.");
        } else if (tol > 0.00254) {
            Write_Tolerance_Error(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                                  "The recommended value for convergence tolerance is 2.54E-7 meters.");
        }
    }
}

void Check_Pile_Increments() {
    b_Set_NumberPileIncrements = false;
    if (i_NumberPileIncrements < 40) return Write_Error_55();
    if (i_NumberPileIncrements > 500) return Write_Error_56();
    b_Set_NumberPileIncrements = true;
}

void Check_Iterations_Limit() {
    b_Set_IterationsLimit = false;
    if (i_IterationsLimit > 1000 || i_IterationsLimit < 30) return Write_Error_81(i_IterationsLimit);
    b_Set_IterationsLimit = true;
}

void Check_Max_Deflection_Limit() {
    // Written so that a not-a-number limit is refused as well.
    b_Set_MaxDeflectionLimit = false;
    if (!(rd_MaxDeflectionLimit > 0.0)) return Write_Error_75();
    b_Set_MaxDeflectionLimit = true;
}

// "ComputeInteraction YES": the design code on the next line.
void Read_Interaction_Code() {
    std::string code;
    if (!Read_Record({Item(code, 11)})) return;
    if (code == "AASHTO") {
        i_Interaction_Code = 1;
    } else if (code == "ACI318") {
        i_Interaction_Code = 2;
    } else if (code == "Eurocode2") {
        i_Interaction_Code = 3;
    } else {
        Rep.Line("INPUT ERROR - Unrecognized command for interaction code option");
        Write_Input_Error_99(Option_Line);
    }
}

// Applies one option line (not "END OPTIONS").
void Apply_Option_Line(const std::string& line) {
    if (line == "Units USCS") {
        IUNITS = i_Units_USCS;
        b_Set_Units = true;
    } else if (line == "Units SI") {
        IUNITS = i_Units_SI;
        b_Set_Units = true;
    } else if (line == "UseLRFD YES") {
        b_UseLRFD = true;
    } else if (line == "UseLRFD NO") {
        b_UseLRFD = false;
    } else if (line == "ComputeEIOnly YES") {
        i_Analysis_Type = i_Analysis_Type_EIOnly;
    } else if (line == "ComputeEIOnly NO") {
        i_Analysis_Type = i_Analysis_Type_Pile;
    } else if (line == "Loading STATIC") {
        b_Loading_CYCLIC = false;
    } else if (line == "Loading CYCLIC") {
        b_Loading_CYCLIC = true;
        Read_Record({rd_Number_of_Cycles});
    } else if (line == "UsePYModifiers YES") {
        b_UsePYModifiers = true;
        i_Num_PY_Modifiers = 1;
    } else if (line == "UsePYModifiers NO") {
        b_UsePYModifiers = false;
        i_Num_PY_Modifiers = 0;
    } else if (line == "UseTipShear YES") {
        b_UseTipShear = true;
    } else if (line == "UseTipShear NO") {
        b_UseTipShear = false;
    } else if (line == "UseDistributedLoading ONE") {
        b_UseDistributedLoading_ONE = true;
        b_UseDistributedLoading_ALL = false;
    } else if (line == "UseDistributedLoading ALL") {
        b_UseDistributedLoading_ONE = false;
        b_UseDistributedLoading_ALL = true;
    } else if (line == "UseDistributedLoading NO") {
        b_UseDistributedLoading_ONE = false;
        b_UseDistributedLoading_ALL = false;
    } else if (line == "UseSoilMovement ONE") {
        b_UseSoilMovement_ONE = true;
        b_UseSoilMovement_ALL = false;
    } else if (line == "UseSoilMovement ALL") {
        b_UseSoilMovement_ONE = false;
        b_UseSoilMovement_ALL = true;
    } else if (line == "UseSoilMovement NO") {
        b_UseSoilMovement_ONE = false;
        b_UseSoilMovement_ALL = false;
    } else if (line == "ComputeKmatrix YES") {
        b_ComputeKmatrix = true;
    } else if (line == "ComputeKmatrix NO") {
        b_ComputeKmatrix = false;
    } else if (line == "ComputePushover YES") {
        b_ComputePushover = true;
    } else if (line == "ComputePushover NO") {
        b_ComputePushover = false;
    } else if (line == "ComputePileBuckling YES") {
        b_ComputePileBuckling = true;
    } else if (line == "ComputePileBuckling NO") {
        b_ComputePileBuckling = false;
    } else if (line == "NumberPileIncrements") {
        // Stored before it is tested: after an error the option holds the rejected value.
        if (Read_Record({i_NumberPileIncrements})) Check_Pile_Increments();
    } else if (line == "IterationsLimit") {
        if (Read_Record({i_IterationsLimit})) Check_Iterations_Limit();
    } else if (line == "MaxDeflectionLimit") {
        if (Read_Record({rd_MaxDeflectionLimit})) Check_Max_Deflection_Limit();
    } else if (line == "ConvergenceTolerance") {
        if (Read_Record({rd_ConvergenceTolerance})) Check_Convergence_Tolerance();
    } else if (line == "PrintPYCurves YES") {
        ib_PrintPYCurves = 1;
        b_PrintPYCurves = true;
    } else if (line == "PrintPYCurves NO") {
        ib_PrintPYCurves = 0;
        b_PrintPYCurves = false;
    } else if (line == "PrintSummaryOnly YES") {
        b_PrintSummaryOnly = true;
        b_PrintFullReport = false;
    } else if (line == "PrintSummaryOnly NO") {
        b_PrintSummaryOnly = false;
        b_PrintFullReport = true;
        Read_Record({i_PrintIncrement});
    } else if (line == "PrintNarrowReport YES") {
        b_PrintNarrowReport = true;
    } else if (line == "PrintNarrowReport NO") {
        b_PrintNarrowReport = false;
    } else if (line == "ComputeShearCapacity YES") {
        b_ComputeShearCapacity = true;
    } else if (line == "ComputeShearCapacity NO") {
        b_ComputeShearCapacity = false;
    } else if (line == "ComputeInteraction YES") {
        b_ComputeInteraction = true;
        Read_Interaction_Code();
    } else if (line == "ComputeInteraction NO") {
        b_ComputeInteraction = false;
    }
    // Any other line, a misspelt option included, is skipped without a message.
}

}  // namespace

void Read_Options() {
    Msg.Line("Reading analysis options");
    if (!Read_Input_Line(Option_Line)) return;
    while (Option_Line != "END OPTIONS") {
        Apply_Option_Line(Option_Line);
        if (i_Error_Number > 0) return;
        if (!Read_Input_Line(Option_Line)) return;
    }
}

void Check_Options_Were_Set() {
    if (!b_Set_Units) {
        Write_Input_Problem(99, "The unit system of the input was never given.",
                            "Add the line \"Units USCS\" or \"Units SI\" to the OPTIONS block.");
        return;
    }
    if (i_Analysis_Type == i_Analysis_Type_EIOnly) return;
    if (!b_Set_NumberPileIncrements) {
        if (i_NumberPileIncrements > 500) return Write_Error_56();
        return Write_Error_55();
    }
    if (!b_Set_IterationsLimit) return Write_Error_81(i_IterationsLimit);
    if (!b_Set_MaxDeflectionLimit) return Write_Error_75();
}

}  // namespace varek
