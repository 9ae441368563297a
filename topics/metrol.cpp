// The metrol bank: seven questions on metrology and test.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it, and column 1 of the screen is the first character
// of the source line. Frames are added as pieces of their own, so the
// pictures hold only the text inside them. The ruler above a picture counts
// the columns. Every menu is centred across the screen from row 13, so no
// text stands below row 12.
#include "metrol.h"

#include <initializer_list>

#include "popwin.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";

// Every explanation opens with the same header on row 3 from column 5.
Screen header() { return {piece(5, 3, HEADER)}; }

// ---------------------------------------------------------------------------
// 1. "Looks poor" leaves acceptance to each inspector's taste: the criterion
// is not objective, so principle A is broken. "Each panel" says which units
// are inspected, so B is kept. Right: A only; the other three choices are
// the remaining combinations of the two statements.
TopicQuestion question_1() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    1.  An inspection instruction reads: "Examine the paint finish of each
        panel, and reject any panel whose finish looks poor." Which of the
        guiding principles below does this instruction violate?

        A. Acceptance criteria must be stated in objective, checkable terms.

        B. The instruction must state which units are to be inspected.
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(), pieces_from_picture(5, R"(
    "Looks poor" is not objective, so A is broken; "each panel" keeps B.
)")});

    return {
        .number = 1,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. A only", "2. B only", "3. both A and B", "4. neither A nor B"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "Question #1",
        .menu_x = BOX_CENTERED,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 2. The contract is what the supplier agreed to deliver: where it and the
// shop's habits differ, the contract specifications govern, and only the
// customer can relax them (a waiver or a deviation). Neither the inspector,
// the supervisor nor the cost of the work decides it.
TopicQuestion question_2() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    2.  Where the contract specifications and shop practice conflict,
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(), pieces_from_picture(5, R"(
    The contract binds the supplier: only the customer can waive its terms.
)")});

    return {
        .number = 2,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. shop practice normally applies", "2. the inspector decides which applies",
                    "3. the cheaper one normally applies", "4. the production supervisor decides",
                    "5. contract specifications normally apply"},
        .choice_count = 5,
        .right_choice = 5,
        .question_item_label = "Question #2",
        .menu_x = BOX_CENTERED,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 3. A rejected lot may be resubmitted only after all its units have been
// re-examined and the nonconforming ones removed or corrected (C). A belief
// that the sample was unlucky (A) or a second sample that happens to pass
// (B) is sampling until the lot is accepted; a deadline (D) changes nothing
// about the lot.
TopicQuestion question_3() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
  3.A lot that a contractor submitted was found nonconforming on sampling
    inspection and rejected. Which of the following justifies the contractor
    in submitting the lot again for reinspection?

    A) The contractor believes that the sample happened to hold more than its
       share of the lot's defectives.
    B) A second sample, drawn by the contractor after the rejection, held
       no more defectives than the acceptance number.
    C) Every unit has been inspected and each defective removed or repaired.
    D) The lot is due for delivery and the customer is short of parts.
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(), pieces_from_picture(5, R"(
    A rejected lot may be resubmitted only after every unit has been examined
    and each defective removed or repaired. A second sample cannot clear it.
)")});

    return {
        .number = 3,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. A ", "2. B ", "3. C ", "4. D "},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "Question #3",
        .menu_x = BOX_CENTERED,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 4. Water spreads in an unbroken film over a clean surface and breaks into
// drops or patches where oil, grease or wax remains: the water-break test.
// Wrong: magnetic particles gather where a crack or other flaw in iron or
// steel disturbs the magnetic field, and dye penetrant seeps into flaws open
// to the surface; a film on the surface shows in neither. Salt spray works
// on a finished coating, for hours or days, to rate how it resists corrosion.
TopicQuestion question_4() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    4. In a surface-cleanliness inspection before plating or painting, which
       simple test shows whether the surface still carries oils, greases or
       waxes?
)")});

    Screen explanation = joined({double_frame(2, 2, 78, 24), header(), pieces_from_picture(5, R"(
    Water breaks on oil; magnetic or dye tests find cracks, salt spray rust.
)")});

    return {
        .number = 4,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. the Magnetic-Particle Test", "2. the Salt-Spray (Fog) Test", "3. the Liquid Dye-Penetrant Test",
                    "4. the Water-Break Test "},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #4",
        .menu_x = BOX_CENTERED,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 5. A creep test holds the load (the stress) and the temperature constant
// and records strain against time. Wrong: a rising stress is the tensile
// test, a cyclic stress the fatigue test, and a constant strain the stress
// relaxation test.
TopicQuestion question_5() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    5. Creep is the slow, continuing deformation of a material under load.
       Under which conditions is creep measured?
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(), pieces_from_picture(5, R"(
    A creep test holds a constant stress (load) at a constant temperature and
    records strain against time; constant strain measures stress relaxation.
)")});

    return {
        .number = 5,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. a rising stress at a constant temperature", "2. cyclic stress at a constant temperature",
                    "3. constant strain at a constant temperature", "4. constant stress at a constant temperature"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #5",
        .menu_x = BOX_CENTERED,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 6. A calibration system keeps its measurement standards calibrated at set
// intervals, traceable to the national standards (A), in surroundings fit
// for their accuracy (B), and records and labels every calibration with its
// due date (C). All three are required: A, B, and C.
TopicQuestion question_6() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    6.  Which of the following apply to the control of measurement standards?

       A. They are calibrated at set intervals against standards of higher
          accuracy, traceable to the national standards.
       B. They are kept in surroundings (temperature, humidity, cleanliness)
          controlled to suit the accuracy they must hold.
       C. Each carries a record and a label showing its last calibration and
          the date the next one is due.
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(), pieces_from_picture(5, R"(
    Measurement standards must meet all three requirements:

       1. Calibration at set intervals, traceable to national standards.
       2. Surroundings controlled to suit the accuracy they must hold.
       3. Records and labels of each calibration and of the next due date.
)")});

    return {
        .number = 6,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. A and B only", "2. A and C only", "3. B and C only", "4. A, B, and C"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #6",
        .menu_x = BOX_CENTERED,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 7. Precision is the agreement of repeated readings with one another
// (consistency); accuracy the agreement of their average with the true
// value (correctness). Named in that order: consistency & correctness.
// Wrong: precision taken for correctness (choice 1); linearity
// and sensitivity are other properties of an instrument.
TopicQuestion question_7() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    7. Applied to a test instrument, the words precision and accuracy mean
       which of the following?
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(), pieces_from_picture(5, R"(
    Precision is how consistent the readings are, accuracy how correct:

               Precision = closeness of repeated readings to one another

               Accuracy  = closeness of the average reading to the true value
)")});

    return {
        .number = 7,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. correctness & sensitivity, respectively", "2. linearity & correctness, respectively",
                    "3. consistancy & correctness, respectively", "4. sensitivity & linearity, respectively"},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "Question #7",
        .menu_x = BOX_CENTERED,
        .menu_y = 13,
    };
}

}  // namespace

const TopicModule& metrol_bank() {
    static const TopicModule bank{
        .title = "Metrology and Test",
        .questions = {question_1(), question_2(), question_3(), question_4(), question_5(), question_6(),
                      question_7()},
    };
    return bank;
}

// This program's correct box sets its colours before its two lines and
// leaves entries 1, 3 and 5 alone: the menu that closed just before it
// emptied them, so the box is the same as in the other programs.
void show_correct_box() {
    sound_chime();
    box_background = 4;
    center_lines = 1;
    set_menu_item(2, "That is Correct !");
    set_menu_item(4, "Press Enter to Continue");
    message_box(BOX_CENTERED, BOX_CENTERED);
    box_background = 2;
    center_lines = 0;
}
