// The charts bank: nine questions on control charts and acceptance sampling.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it, and column 1 of the screen is the first character
// of the source line. Frames and boxes are added as pieces of their own,
// so the pictures hold only the text inside them. The ruler above a
// picture counts the columns.
#include "charts.h"

#include <initializer_list>
#include <string>

#include "popwin.h"

namespace {

// The wrong-answer header, on row 3.
Screen header(int column, std::string_view text) { return {piece(column, 3, text)}; }

// A run of the single horizontal line (196), as inside a table box.
ScreenText rule(int column, int row, size_t length) {
    std::string line;
    for (size_t i = 0; i < length; ++i) line += "─";
    return piece(column, row, line);
}

// ---------------------------------------------------------------------------
// 1. n = 4: A2 = .729, d2 = 2.059. Grand average 50.00, R-bar 2.40; the
// average shifts to 50.50.
//   UCL = 50.00 + .729 x 2.40 = 51.7496 -> 51.75; LCL = 48.25
//   sigma = 2.40 / 2.059 = 1.1656 -> 1.166; of the averages 1.166 / 2 = .583
//   Z = (51.75 - 50.50) / .583 = 2.144 -> 2.14, P(Z > 2.14) = .0162
//   below the LCL: Z = (48.25 - 50.50) / .583 = -3.86, P = .00006
//   P(outside) = .0162 + .0001 -> .016
// Wrong: both tails as if equal, 2 x .016 = .032; sigma of the pieces used
// for the averages, Z = 1.25 / 1.166 = 1.07, P = .142; inside, 1 - .016 = .984.
TopicQuestion question_1() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 76, 23), {piece(36, 3, "="), piece(58, 3, "_")},
                              pieces_from_picture(4, R"(
    1.  A process in control shows X = 50.00 mm, with an R = 2.40 mm, on
        X-bar and R charts of subgroups of 4. Its average then shifts up
        to 50.50 mm, the spread unchanged. What is the probability that
        the next subgroup average falls outside the old control limits?
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 78, 24),
         header(3, "1.You have chosen an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
    1st: The upper control limit of the X-bar chart, for n = 4:
        UCL = X-double-bar + A2 x R-bar = 50.00 + .729 x 2.40 = 51.75
               See Dorek & Palto, "Quality Planning & Analysis", page 398

    2nd: Sigma of the single pieces, from the average range:
        sigma = R-bar / d2 = 2.40 / 2.059 = 1.166
               See Dorek & Palto, "Quality Planning & Analysis", page 402

    3rd: Z, the new average's distance below the UCL:
           UCL - new average     51.75 - 50.50
       Z = -----------------  =  -------------  =  2.14
           sigma / \/n           1.166 / \/4
               See Dorek & Palto, page 406

    4th: Table: P(Z > 2.14) = .0162 (below the LCL: nil)
               See Dorek & Palto, page 704
)")});

    return {
        .number = 1,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1.  .016", "2.  .032", "3.  .142", "4.  .984"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "Question #1",
        .assist_item_label = "Assist...",
        .menu_x = 59,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 2. n = 5: A2 = .577, D3 = 0, D4 = 2.114. Grand average 10.00, R-bar .40.
//   range chart:   UCL = 2.114 x .40 = .8456 -> .85, LCL = 0
//   average chart: 10.00 +/- .577 x .40 = 10.00 +/- .2308 -> 9.77 to 10.23
//   new subgroup 9.6 10.1 10.5 9.9 10.0: range 10.5 - 9.6 = .9, above .85;
//   average 50.1 / 5 = 10.02, inside. Right: the range alone is out.
// The factor table holds the published values: d2, A2 = 3 / (d2 sqrt(n)),
// D3 = 1 - 3 d3 / d2 (0 below n = 7), D4 = 1 + 3 d3 / d2.
TopicQuestion question_2() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(4, 2, 77, 23), pieces_from_picture(3, R"(
     2.  An X-bar and R chart has a grand average of 10.00 mm and an
         average range of 0.40 mm, for subgroups of five. A new subgroup
         of five pieces measures 9.6, 10.1, 10.5, 9.9 and 10.0 mm. Judged
         against the limits of the chart, what does the new subgroup show?
         (Use the control-chart factors for subgroups of five.)
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 77, 25),
         header(4, "2. You chose an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
   1st: The range chart. The new range, 10.5 - 9.6 = 0.9 mm, is above UCL:
        UCL = D4 x R-bar = 2.114 x 0.40 = 0.85 mm
        LCL = D3 x R-bar = 0 x 0.40 = 0
        See Dorek & Palto, "Quality Planning & Analysis", page 385

   2nd: The average chart. The new average, 50.1 / 5 = 10.02 mm, is inside:
        UCL = X-double-bar + A2 x R-bar = 10.00 + 0.577 x 0.40 = 10.23 mm
        LCL = X-double-bar - A2 x R-bar = 10.00 - 0.577 x 0.40 =  9.77 mm
        See Dorek & Palto, "Quality Planning & Analysis", page 386
)"),
         single_frame(7, 14, 39, 24), {rule(8, 16, 31)}, pieces_from_picture(15, R"(
        n    A2     D3     D4     d2
)"),
         pieces_from_picture(17, R"(
        2  1.880      0  3.267  1.128
        3  1.023      0  2.574  1.693
        4  0.729      0  2.282  2.059
        5  0.577      0  2.114  2.326
        6  0.483      0  2.004  2.534
        7  0.419  0.076  1.924  2.704
        8  0.373  0.136  1.864  2.847
)")});

    return {
        .number = 2,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. Sample was in statistical control", "2. Average was beyond control limits",
                    "3. Both average and range were out", "4. Range was outside control limits"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #2",
        .assist_item_label = "Assist...",
        .menu_x = 40,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 3. For the same OC curve the plan with sigma estimated needs the larger
// sample (roughly n(1 + k^2 / 2) against n), and it judges the lot by the
// sample's average and its spread (s or R). So 1 (known needs more), 2 (the
// same size) and 3 (the average only) are all false.
TopicQuestion question_3() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({{piece(5, 3, " 3.  Two variables sampling plans give a lot the same protection (the")},
                              pieces_from_picture(4, R"(
         same OC curve). In one plan the process sigma is known; in the
         other it is estimated from the sample. Which statement is true?
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 79, 24),
         header(4, "3. You have chosen an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
   With sigma estimated the plan needs more parts, and uses their spread too.
)")});

    return {
        .number = 3,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. The plan with sigma known needs the larger sample",
                    "2. The two plans need samples of the same size",
                    "3. With sigma estimated the lot is judged by the sample mean only", "4. None of these"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #3",
        .assist_item_label = "Assist...",
        .menu_x = 5,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 4. n = 100 a week; limits P' +/- 3 sqrt(P'(1 - P') / 100), below 0 taken
// as 0:
//   Assembly  .05: +/- .0654 -> 0 to .115; week 3 at .13 is above
//   Machining .10: +/- .0900 -> .010 to .190; week 4 at .00 is below
//   Painting  .02: +/- .0420 -> 0 to .062; week 4 at .07 is above
// Every department has a point out (Machining's below its LCL counts too):
// all of these.
TopicQuestion question_4() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 77, 23), single_frame(11, 3, 73, 5), single_frame(11, 6, 73, 13),
                              {piece(6, 4, "4.")}, pieces_from_picture(4, R"(
            Department    P'    Wk 1   Wk 2   Wk 3   Wk 4   Wk 5   Wk 6
)"),
                              pieces_from_picture(7, R"(
            Assembly      .05    .04    .06    .13    .03    .05    .07

            Machining     .10    .12    .08    .15    .00    .09    .11

            Painting      .02    .01    .03    .02    .07    .00    .04
)"),
                              pieces_from_picture(15, R"(
           Each department inspects a sample of 100 pieces a week and
           plots its fraction defective on a p chart, with limits set
           from its own P' (its process average). Which departments
           show points out of control?
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 79, 24),
         header(4, "4.You have chosen an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
       See Dorek & Palto, page 412
                                                where:
             _             _     _                  _
       LCL = P - 3 x SQRT[ P(1 - P) / n ]           P = the department's P'
             _             _     _                  n = pieces in the sample
       UCL = P + 3 x SQRT[ P(1 - P) / n ]
)"),
         single_frame(7, 12, 48, 20), pieces_from_picture(13, R"(
        hint:
        This is a lengthy problem: three sets
        of limits and eighteen points to check.
        A limit below zero is taken as zero,
        and a point below the LCL is out too.
        On the exam, skip it at first and come
        back to it after the simpler questions.
)")});

    return {
        .number = 4,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. Assembly only", "2. Machining only", "3. Painting only", "4. All of these"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "5. Question 4",
        .assist_item_label = "",
        .menu_x = 50,
        .menu_y = 18,
    };
}

// ---------------------------------------------------------------------------
// 5. Table I: lot sizes 501 to 1200 at general level II take code letter J;
// Table II-A, normal single sampling: J samples 80. Wrong: 32 is letter G
// (level I for this lot), 50 letter H (lots of 281 to 500), 125 letter K
// (level III, or lots of 1201 to 3200), 200 letter L.
TopicQuestion question_5() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(4, 2, 77, 23), pieces_from_picture(3, R"(
     5.  A lot of 1000 pieces is inspected under MIL-STD-105D, general
         inspection level II, normal inspection, single sampling. What
         sample size does the standard call for?
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 78, 24),
         header(4, "5. You chose an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
   Table I gives code letter J to a lot of 501 to 1200 at level II, and in
   Table II-A letter J samples 80. The question leaves out the AQL, which
   the table needs too: at some AQLs an arrow leads to another sample size.

   See Dorek & Palto, "Quality Planning & Analysis", page 626
)")});

    return {
        .number = 5,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. 32", "2. 50", "3. 80", "4. 125", "5. 200"},
        .choice_count = 5,
        .right_choice = 3,
        .question_item_label = "Question #5",
        .assist_item_label = "Assist....",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 6. The limits of an X-bar chart hold averages of five, whose sigma is
// sigma / sqrt(5); single pieces spread sqrt(5) = 2.24 times as wide, so a
// single reading outside them says nothing about control, a shift or the
// specification (control limits are not specification limits).
TopicQuestion question_6() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(4, 2, 76, 23), pieces_from_picture(3, R"(
      6.  A process is run on an X-bar and R chart with subgroups of five.
          On a walk through the shop a supervisor makes a spot check,
          measuring one piece from the machine and plotting the single
          measurement on the X-bar chart. It falls outside the control
          limits, although the last subgroups plotted were all in control.
          The supervisor stops the machine. What does the spot check
          show?
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 79, 24),
         header(4, "6. You have chosen an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
   An X-bar chart's limits are set for averages of five, whose sigma is only
   sigma / \/5: a single reading cannot be judged against those limits.

   See Dorek & Palto, "Quality Planning & Analysis", page 389
)")});

    return {
        .number = 6,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. the process is out of control", "2. the process average has shifted",
                    "3. the piece measured is defective", "4. the person is not using the chart correctly"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "5. Question #6",
        .assist_item_label = "Assist .....",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 7. 52 64 40 57 55 70 46 60 50 56: sum 550, average 55.0; squared
// deviations 9 + 81 + 225 + 4 + 0 + 225 + 81 + 25 + 25 + 1 = 676;
// s = sqrt(676 / 9) = 8.667, 3s = 26.0; limits 55 + 26 = 81, 55 - 26 = 29.
// Wrong: two sigma, 55 +/- 17.3 = 72 & 38; the largest and smallest
// readings, 70 & 40; one sigma, 55 +/- 8.7 = 64 & 46.
TopicQuestion question_7() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(4, 2, 76, 24), pieces_from_picture(3, R"(
      7.  Ten resistors are taken at random from a process that is in
          statistical control, and each is measured. Their resistances,
          in ohms, are:
)"),
                              single_frame(14, 7, 64, 9), pieces_from_picture(8, R"(
               52   64   40   57   55   70   46   60   50   56
)"),
                              pieces_from_picture(11, R"(
          Taking the process as normal, what are its upper and lower
          natural process limits, to the nearest ohm?
          (A statistical calculator saves time here.)
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 79, 24),
         header(4, "7.You have chosen an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
   A statistical calculator, such as the TI-68, gives the average and s:

               Average, X-bar     = 55.0
               Std. deviation, s  =  8.67
               3 std. dev., 3s    = 26.0

   Upper natural limit = X-bar + 3s = 55.0 + 26.0 = 81.0, or 81 ohms
   Lower natural limit = X-bar - 3s = 55.0 - 26.0 = 29.0, or 29 ohms
)")});

    return {
        .number = 7,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. 81 & 29", "2. 72 & 38", "3. 70 & 40", "4. 64 & 46"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "5. Question #7",
        .assist_item_label = "Assist...",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 8. A control chart separates chance from assignable causes; finding the
// assignable ones is its prime use. It says nothing of conformance to the
// specification, does not replace inspection, and a capability study needs
// a process that the chart has first shown to be in control.
TopicQuestion question_8() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(4, 2, 76, 24), pieces_from_picture(4, R"(
       8.  The prime use of a control chart is to
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 77, 24),
         header(4, "8. You chose an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
   Every process varies, and its variation has two kinds of causes:

               1. chance (common) causes, part of the process itself
               2. assignable (special) causes, to be found and removed

   A control chart tells the two apart: a point outside its limits signals
   an assignable cause to find and remove. That is its prime use.

   See Dorek & Palto, "Quality Planning & Analysis", page 379
)")});

    return {
        .number = 8,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. detect assignable causes of variation", "2. find out whether parts meet specification",
                    "3. replace the inspection of the product", "4. measure the capability of the process"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "5. Question #8",
        .assist_item_label = "Assist...",
        .menu_x = BOX_CENTERED,
        .menu_y = 16,
    };
}

// ---------------------------------------------------------------------------
// 9. PRE-control is drawn from the specification: its lines stand at the
// quarter points of the tolerance, and set-up adjusts the process until
// five pieces in a row fall in the middle half, centred between the
// specification limits. It uses no control, warning, natural (3-sigma)
// or confidence limits.
TopicQuestion question_9() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(2, 2, 78, 24), pieces_from_picture(3, R"(
   9. When a job is set up under PRE-control, the process is centred between
)")});

    Screen explanation = joined(
        {double_frame(2, 2, 79, 24),
         header(4, "9. You have chosen an incorrect answer. Review the following and try again."),
         pieces_from_picture(5, R"(
   PRE-control works from the specifications: it centres the job between them.

   See Dorek & Palto, "Quality Planning & Analysis", page 418
)")});

    return {
        .number = 9,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. control limits", "2. warning limits", "3. 3-sigma limits of the data", "4. confidence limits",
                    "5. specification limits"},
        .choice_count = 5,
        .right_choice = 5,
        .question_item_label = "6. Question #9",
        .assist_item_label = "Assist...",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

}  // namespace

const TopicModule& charts_bank() {
    static const TopicModule bank{
        .title = "Control Charts and Acceptance Sampling",
        .questions = {question_1(), question_2(), question_3(), question_4(), question_5(), question_6(),
                      question_7(), question_8(), question_9()},
    };
    return bank;
}
