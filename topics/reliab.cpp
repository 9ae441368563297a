// The reliab bank: five questions on reliability.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it, and column 1 of the screen is the first character
// of the source line. Frames are added as pieces of their own, so the
// pictures hold only the text inside them; the wrong-answer header is a
// piece of its own too. The ruler above a picture counts the columns.
// A fraction takes three rows: numerator, a bar of minus signs, and
// denominator, with what stands beside it on the bar's row.
#include "reliab.h"

#include <initializer_list>
#include <string_view>

#include "popwin.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";

Screen header(int column) { return {piece(column, 3, HEADER)}; }

// ---------------------------------------------------------------------------
// 1. A worst-case analysis puts every part (sub-assembly) at the end of its
// tolerance that hurts most and checks the requirements still hold there.
// Wrong: a parts-count prediction of the failure rate; a statistical
// (root-sum-square) tolerance analysis; an FMEA.
// The right label fills the menu, 74 characters (columns 3-76); the menu
// at column 1 with its shadow runs over the frames' sides.
TopicQuestion question_1() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
    1. In the design review of an electronic assembly, a worst-case analysis
       is expected to do which of the following?
)")});

    Screen explanation = joined({double_frame(4, 2, 78, 24), header(6), pieces_from_picture(5, R"(
     A worst-case analysis sets every part at the tolerance limit that hurts
     most and asks whether the assembly still meets its requirements there.
)")});

    return {
        .number = 1,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. predict the failure rate of the assembly from its parts count ",
                    "2. estimate the spread of the output by root-sum-square of tolerances ",
                    "3. determine if requirements can be met with sub-assys at worst tolerances",
                    "4. list each way the assembly can fail and the effect on the system "},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "Question #1",
        .menu_x = 1,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 2. Series units with constant rates: Rs = R1 R2 R3 R4 = e^-(sum L)t, so
// the system rate is the sum of the unit rates and MTBF = 1 / that sum.
//   Lambda s = 1 / 200 = .005 per hour
//   sum of the weights = .3 + .45 + .6 + .25 = 1.6, K = 1 / 1.6 = .625
//   w3 = .6 / 1.6 = .6 x .625 = .375
//   Lambda3 = .375 x .005 = .0018750
// (The four shares .0009375 + .00140625 + .001875 + .00078125 = .005.)
// Wrong: the weight not scaled, .6 x .005 = .0030000; equal shares,
// .005 / 4 = .0012500; the MTBF shared out instead of the rate,
// 1 / (.375 x 200) = 1 / 75 = .0133333.
// Rows 15-23 of the explanation stay left of column 45, clear of the menu.
TopicQuestion question_2() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
    2. A system of four units in series must have a mean time between
       failures of 200 hours. Its failure rate is to be allocated to the
       units in proportion to the weights below, which rate each unit's
       complexity: a unit of twice the weight takes twice the failure rate.

               W1 = 0.3000             W3 = 0.6000
               W2 = 0.4500             W4 = 0.2500

       What failure rate, in failures per hour, should be allocated to
       unit 3? Take every failure rate as constant.
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(5), pieces_from_picture(4, R"(
                                -(Lambda1+Lambda2+Lambda3+Lambda4)t
    Rs = R1 x R2 x R3 x R4  =  e                   Where
                                                   Ri = reliability of unit i
                 1                                     1
    Lambda s = ------ = .005     MTBF = -------------------------------
                MTBF                    Lambda1+Lambda2+Lambda3+Lambda4

               1                       1
    K  =  -----------  =  ---------------------------  =  .625
          W1+W2+W3+W4     0.3000+0.4500+0.6000+0.2500

    Lambda3 = w3 x Lambda s, where

               W3
    w3  =  -----------  =  K x W3
           W1+W2+W3+W4

               0.6000
    Lambda3 = -------- x .005 = .0018750
               1.6000
)")});

    return {
        .number = 2,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. Lambda3 = .0018750", "2. Lambda3 = .0030000", "3. Lambda3 = .0012500",
                    "4. Lambda3 = .0133333"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "Question #2",
        .menu_x = 45,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 3. m = 1,500 hours x 8 units / 5 failures = 2,400 hours;
//   R(450) = e^(-450 / 2,400) = e^-.1875 = .8290 -> 83%.
// Wrong: the units left out, m = 1,500 / 5 = 300, e^-1.5 = .223 -> 22%;
// a mission as long as the MTBF, e^-1 = .368 -> 37%; the straight line
// 1 - t/m = 1 - .1875 = .8125 -> 81%.
TopicQuestion question_3() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
     3. Field records show that 8 units each ran 1,500 hours, with 5 failures
        in all (each failed unit was repaired at once). Assuming a constant
        failure rate, what is the reliability of one unit for 450 hours?
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(5), pieces_from_picture(5, R"(
            -t/m            Where
    R(t) = e              R(t) = reliability for a mission of t hours
                             e = 2.718, the base of natural logarithms
                             t = mission time, hours
                             m = mean time between failures, hours

          hours run x units     1,500 x 8
    m  =  -----------------  =  ---------  =  2,400 hours
              failures              5

    R(450) = e^(-450/2,400) = .829 = 83%
)")});

    return {
        .number = 3,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. 22%", "2. 37%", "3. 81%", "4. 83%"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #3",
        .menu_x = 45,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 4. H is the union of the independent events A, B and C:
//   P(H) = .05 + .01 + .01 - .0005 - .0005 - .0001 + .000005 = .068905
//   (the same as 1 - .95 x .99 x .99 = 1 - .931095) -> .0689
// The worked sum shows .068905 in full: the terms are exact to six
// decimals, so the sum is too; the choice rounds it to four.
// Wrong: the plain sum .0700 counts the overlaps more than once; the
// product .000005 is the chance of all three together; and with .0689
// among the choices, "none of the above" is wrong too.
// The junction marks stand in column 40 (under the H, on the connector,
// in B's top edge); the connector's ends over A's and C's marks.
TopicQuestion question_4() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
     4. Any of the independent events A, B and C causes H. What is P(H)?
                                     ┌───┐
                                     │ H │
                                     └─+─┘
                   +-------------------|-----------------+
              ┌────|─────┐       ┌─────|────┐      ┌─────|────┐
              │P(A) = .05│       │P(B) = .01│      │P(C) = .01│
              └──────────┘       └──────────┘      └──────────┘
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(5), pieces_from_picture(5, R"(
    P(H) = P(A) + P(B) + P(C) - P(A)P(B) - P(A)P(C) - P(B)P(C) + P(A)P(B)P(C)

                   = .05+.01+.01 - .0005-.0005-.0001 + .000005 = .068905
)")});

    return {
        .number = 4,
        .question_screen = question,
        .explanation_screen = explanation,
        .explanation_sound = sound_rise,
        .choices = {"1. .0700", "2. .0689", "3. .000005", "4. none of the above"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #4",
        .menu_x = BOX_CENTERED,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 5. A reliability data system exists to estimate failure rates and MTBF:
// failures counted against the operating time in which they came.
// Wrong: final inspection and yields measure conformance at the start of
// life, scrap and rework are quality costs, supplier ratings are purchasing
// data; none of them holds time to failure.
TopicQuestion question_5() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
     5. Above all, what does a reliability data system have to collect?
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(5), pieces_from_picture(6, R"(
                                 running time
    Mean time between failures = ------------
                                   failures
)")});

    return {
        .number = 5,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. final inspection results and yields.", "2. product failures and operating time.",
                    "3. scrap and rework costs by product.", "4. supplier ratings and audit findings."},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #5",
        .menu_x = BOX_CENTERED,
        .menu_y = 15,
    };
}

}  // namespace

const TopicModule& reliab_bank() {
    static const TopicModule bank{
        "Reliability",
        {question_1(), question_2(), question_3(), question_4(), question_5()},
    };
    return bank;
}
