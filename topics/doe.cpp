// The doe bank: nine questions on the design of experiments.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it, and column 1 of the screen is the first character
// of the source line. Frames and boxes are added as pieces of their own,
// so the pictures hold only the text inside them; yellow text is written
// as pieces of its own. The ruler above a picture counts the columns.
#include "doe.h"

#include <initializer_list>
#include <string>

#include "popwin.h"

namespace {

// The wrong-answer headers, each in its own spelling.
constexpr std::string_view HEADER_CHOOSE = "You have choose an incorrect answer. Review the following and try again.";
constexpr std::string_view HEADER_CHOSE = "You have chose an incorrect answer. Review the following and try again.";
constexpr std::string_view HEADER_4 = "4. You have chosen an incorrect answer. Review the following and try again";
constexpr std::string_view HEADER_5 = "5. You have chosen an incorrect answer. Review the following and try again";
constexpr std::string_view HEADER_6 = "6. You have choosen an incorrect answer. Review the following and try again";
constexpr std::string_view HEADER_7 = "7. You have choosen an incorrect answer. Review the following and try again";
constexpr std::string_view HEADER_CHOOSEN = "You have choosen an incorrect answer. Review the following and try again.";

Screen header(int column, int row, std::string_view text) { return {piece(column, row, text)}; }

// Yellow lines one under another from (column, first_row), each filled
// with blanks to `width` so that the block covers its whole rectangle.
Screen yellow_block(int column, int first_row, size_t width, std::initializer_list<std::string_view> lines) {
    Screen block;
    int row = first_row;
    for (std::string_view line : lines) {
        std::string text(line);
        text.resize(width, ' ');
        block.push_back(piece(column, row++, YELLOW, SCREEN_BACKGROUND_COLOR, text));
    }
    return block;
}

// ---------------------------------------------------------------------------
// 1. One factor, three machines, n = 5 results each, N = 15:
//   totals   A = 2-1+3+0+4 = 8,  B = 5+3+6+4+7 = 25,  C = -2+1+0-3+2 = -2
//   grand total 31; sum of squares 30 + 135 + 18 = 183
//   CT           = 31^2 / 15 = 961 / 15 = 64.07
//   Total SS     = 183 - 64.07 = 118.93
//   Treatment SS = (64 + 625 + 4) / 5 - CT = 138.60 - 64.07 = 74.53
//   Error SS     = 118.93 - 74.53 = 44.40   (within A, B, C: 17.2 + 10 + 17.2)
// No choice is 44.40: 118.93 is the total SS, 74.53 the treatment SS, 3.70
// the error mean square 44.40 / 12, and 16.40 (the published answer) comes
// of squaring the negative results to negative squares: 183 - 2 x 14 = 155,
// 155 - 64.07 - 74.53 = 16.40.
TopicQuestion question_1() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 77, 23), pieces_from_picture(3, R"(
    1.  Three filling machines are compared in a one-factor experiment.
        Five packages from each machine are weighed, and the weights are
        coded by subtracting 500 grams from each. The coded results are:

        A.      2     -1      3      0      4

        B.      5      3      6      4      7

        C.     -2      1      0     -3      2

        What is the error (within-machine) sum of squares?
)")});

    Screen explanation = joined({double_frame(3, 1, 78, 24), header(5, 2, HEADER_CHOOSE), pieces_from_picture(4, R"(
                            (sum of all results)^2     (31)^2
    Correction term  CT  =  ----------------------  =  ------  =  64.07
                               number of results         15

    Total SS = (sum of the squared results) - CT = 183 - 64.07 = 118.93

                   TA^2+TB^2+TC^2        8^2+25^2+(-2)^2   T: machine total
    Treatment SS = -------------- - CT = --------------- - 64.07 = 74.53
                         n                      5          n: results each

    Error SS = Total SS - Treatment SS = 118.93 - 74.53 = 44.40
)"),
                                  single_frame(5, 15, 35, 19),
                                  {piece(6, 16, YELLOW, SCREEN_BACKGROUND_COLOR, "NOTE:"),
                                   piece(6, 17, YELLOW, SCREEN_BACKGROUND_COLOR, "The answer published for this"),
                                   piece(6, 18, YELLOW, SCREEN_BACKGROUND_COLOR, "problem is wrong.")}});

    return {
        .number = 1,
        .question_screen = question,
        .explanation_screen = explanation,
        .explanation_sound = sound_rise,
        .choices = {"1.  118.93", "2.   74.53", "3.   16.40", "4.    3.70"},
        .choice_count = 4,
        .right_choice = 0,
        .question_item_label = "Question #1",
        .exit_item_label = "Next Question",
        .menu_x = 45,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 2. 5 % in the upper tail leaves 0.95 below z. The normal table gives
// 0.9495 at z = 1.64 and 0.9505 at 1.65 (0.94950, 0.95053 to five places);
// 0.95 lies halfway, z = 1.645. Wrong: 1.282 leaves 10 % in one tail
// (0.9000 below), 1.960 leaves 2.5 % (0.9750), the two-tailed 5 % point,
// 2.326 leaves 1 % (0.9900).
TopicQuestion question_2() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 77, 23), pieces_from_picture(3, R"(
    2.  In the tables of the standard normal curve, what value of z has
        5 % of the area under the curve beyond it, in the upper tail?
)")});

    Screen explanation = joined({double_frame(2, 2, 78, 24), header(4, 3, HEADER_CHOSE), pieces_from_picture(5, R"(
   Use a table of areas under the standard normal curve, such as the one in
   Dorek and Palto. 5 % in the upper tail leaves an area of 0.9500 below z.
   The table gives 0.9495 at z = 1.64 and 0.9505 at z = 1.65; 0.9500 lies
   halfway between them, so z = 1.645. 1.960 leaves 2.5 % in each tail (5 %
   in the two together), 1.282 leaves 10 % and 2.326 leaves 1 % in one tail.
)")});

    return {
        .number = 2,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1.  1.282", "2.  1.645", "3.  1.960", "4.  2.326"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #2",
        .menu_x = 45,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 3. F = MS treatments / MS residual, set against the F table at k - 1 and
// N - k degrees of freedom. Wrong: the ratio upside down; sums of squares
// in place of mean squares; the total mean square as the yardstick.
TopicQuestion question_3() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(4, 2, 77, 23), pieces_from_picture(3, R"(
     3.  In a one-factor analysis of variance, which ratio is compared with
         the F table to test whether the treatments have an effect?
         (MS: mean square; SS: sum of squares.)
)")});

    Screen explanation = joined({double_frame(2, 2, 78, 24), header(5, 3, HEADER_CHOSE), pieces_from_picture(5, R"(
                         MST        the mean square for treatments
                 F  =  -------
                         MSE        the mean square for error (the residual)

    The treatments have an effect when F exceeds the F table value at k - 1
    and N - k degrees of freedom (k treatments, N results in all).
)")});

    return {
        .number = 3,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. MS residual divided by MS treatments", "2. MS treatments divided by MS residual",
                    "3. SS treatments divided by SS residual", "4. MS treatments divided by MS total"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #3",
        .menu_x = 30,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 4. Sigma estimated by s from eight parts: X-bar +/- t s / sqrt(n), t at
// n - 1 = 7 degrees of freedom. z serves only with sigma known; F compares
// two variances; chi-square gives limits on a variance.
TopicQuestion question_4() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(4, 2, 78, 24), pieces_from_picture(3, R"(
     4.  A confidence interval is wanted on the mean of a process. Sigma is
         not known and is estimated from a sample of eight parts. From which
         table is the factor for the interval taken?
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(5, 3, HEADER_4), pieces_from_picture(5, R"(
    When sigma is estimated by s from a small sample, the limits on the mean
    are X-bar +/- t s / sqrt(n), with t at n - 1 = 7 degrees of freedom. The
    z table serves only with sigma known; chi-square and F are for variances.
    See the t table in Dorek and Palto's "Quality Planning & Analysis".
)")});

    return {
        .number = 4,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. z", "2. t", "3. F", "4. chi-sq"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #4",
        .menu_x = 30,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 5. Five treatments by two outcomes: (5 - 1)(2 - 1) = 4 degrees of freedom.
// Wrong: 10 counts the cells, 9 the cells less one, 5 the treatments.
TopicQuestion question_5() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 77, 23), pieces_from_picture(3, R"(
    5.  Five plating treatments are tried on 50 parts each, and every part
        either passes or fails a salt-spray test. The counts of passes and
        failures are set out in a table of five rows (the treatments) and
        two columns (pass, fail) and tested with chi-square. How many
        degrees of freedom does the test have?
)")});

    Screen explanation = joined({double_frame(4, 2, 79, 24), header(5, 3, HEADER_5), pieces_from_picture(5, R"(
     Degrees of freedom = (rows - 1) x (columns - 1). The table has 5 rows
     (the treatments) and 2 columns (pass, fail), so the test has
     (5 - 1) x (2 - 1) = 4 x 1 = 4 degrees of freedom.
)")});

    return {
        .number = 5,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. 10", "2.  9", "3.  5", "4.  4"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #5",
        .menu_x = 30,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 6. The analysis assumes normal, independent results with equal variances
// at every level. Equal means is the hypothesis under test, not an
// assumption; the errors must be independent, not correlated; medians are
// not part of the model.
TopicQuestion question_6() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(4, 2, 77, 23), pieces_from_picture(4, R"(
     6.  A one-factor analysis of variance compares the results at several
         levels of the factor. What does the analysis assume about the
         populations at the levels of the factor?
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(4, 3, HEADER_6), pieces_from_picture(5, R"(
   Equal means is what the analysis tests, not what it assumes. It assumes:

               A) The results at each level are normal and independent.

               B) The variances at all levels are equal.
)")});

    return {
        .number = 6,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. means are equal", "2. errors are correlated", "3. variances are equal",
                    "4. medians are equal"},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "Question #6",
        .menu_x = 30,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 7. Whether the means differ: the null hypothesis is no difference,
// mean A = mean B. Wrong: the two-sided alternative; the equal variances
// that the pooled t test assumes; a one-sided alternative.
TopicQuestion question_7() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 77, 23), pieces_from_picture(4, R"(
    7.  Two vendors, A and B, supply the same 100-ohm resistor. The buyer
        measures ten resistors from each vendor:

                 Vendor A:   mean 101.2 ohms    s = 1.4 ohms
                 Vendor B:   mean  99.9 ohms    s = 1.6 ohms

        Before choosing a vendor, the buyer tests whether the two vendors'
        mean resistances differ. What is the null hypothesis of the
        test?
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(4, 3, HEADER_7), pieces_from_picture(5, R"(
   The null hypothesis states that there is no difference: mean A = mean B.
   The test looks for evidence against it. "mean A not = mean B" is the
   alternative, taken up only when the null one is rejected; "mean A exceeds
   mean B" would be a one-sided alternative; sigma A = sigma B is assumed by
   the pooled t test. See Dorek and Palto's "Quality Planning & Analysis".
)")});

    return {
        .number = 7,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. mean A = mean B", "2. mean A not = mean B", "3. sigma A = sigma B",
                    "4. mean A exceeds mean B"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "Question #7",
        .menu_x = 30,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 8. Replication estimates the experimental error (A) and makes the
// estimates of the effects more precise (C); guarding against bias from
// the run order (B) is what randomizing does. Right: A and C only. The
// explanation's third benefit: with replicates a factorial experiment can
// test its interactions apart from the error.
TopicQuestion question_8() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(4, 2, 77, 23), pieces_from_picture(4, R"(
     8.  An experiment is replicated: each treatment is run more than once.
         Which of these statements give purposes of the replication?

          A. To give an estimate of the experimental error
          B. To guard against bias from the order of the runs
          C. To estimate the effects of the treatments more precisely
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(4, 3, HEADER_CHOOSEN), pieces_from_picture(5, R"(
   Statement B is the work of randomizing. Replication brings three benefits:

               A) An estimate of the experimental error, the yardstick for
                  judging whether an effect is real (statement A).
               B) In a factorial experiment, a test of the interactions.
               C) More precise estimates of the effects (statement C).
)")});

    return {
        .number = 8,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. A and B only", "2. A and C only", "3. B and C only", "4. A, B and C"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #8",
        .menu_x = 30,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 9. Two rows by three columns: (2 - 1)(3 - 1) = 2 degrees of freedom.
//   Fe, defective:     39 x 100 / 300 = 13 for each trainee
//   Fe, non-defective: 261 x 100 / 300 = 87
//   terms: 1/13 = 0.08, 49/13 = 3.77, 36/13 = 2.77,
//          1/87 = 0.01, 49/87 = 0.56, 36/87 = 0.41
//   chi-square = 86/13 + 86/87 = 7.60 (7.604), above 5.99, the 5 % point
//   of chi-square with 2 degrees of freedom (-2 ln 0.05 = 5.991):
//   the trainees differ. Choices 1 to 3 are all true.
TopicQuestion question_9() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(4, 1, 77, 25), pieces_from_picture(2, R"(
     9.  Three trainee inspectors each inspect a random sample of 100
         pieces drawn from the same lot and classify every piece as
         defective or non-defective. Their results:
)"),
                              single_frame(11, 5, 71, 13), pieces_from_picture(6, R"(
                            Trainee A   Trainee B   Trainee C  Total

             Defective             12          20           7     39

             Non-defective         88          80          93    261
                               -----       -----       -----   -----
                                 100         100         100     300
)"),
                              pieces_from_picture(14, R"(
         A chi-square test at the 5 % level asks whether the trainees
         differ in the share of pieces they call defective. Which of these
         are true?
)")});

    Screen explanation = joined({double_frame(2, 1, 79, 24), header(4, 2, HEADER_CHOOSEN), single_frame(3, 3, 73, 7),
                                 pieces_from_picture(4, R"(
    Chi-square = sum of (Fo - Fe)^2 / Fe, df = (rows-1)(columns-1) = 2
    Fo = the frequency observed in a cell (the count in the table)
    Fe = the frequency expected in a cell if the trainees do not differ
)"),
                                 yellow_block(3, 8, 45, {
                                     "            row total  x  column total",
                                     "    Fe  =  ------------------------------",
                                     "                   grand total",
                                     "   defective:      39 x 100 / 300 = 13",
                                     "   non-defective: 261 x 100 / 300 = 87",
                                 }),
                                 pieces_from_picture(13, R"(
   Chi-square = (12-13)^2/13 + (20-13)^2/13 + (7-13)^2/13
     + (88-87)^2/87 + (80-87)^2/87 + (93-87)^2/87
     = 0.08 + 3.77 + 2.77 + 0.01 + 0.56 + 0.41 = 7.60 > 5.99 (5 %, 2 df)
)")});

    return {
        .number = 9,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. the test has 2 degrees of freedom", "2. the expected defectives are 13 for every trainee",
                    "3. chi-square is 7.60: the trainees differ at 5 %", "4. all of the above"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #9",
        .menu_x = 20,
        .menu_y = 16,
    };
}

}  // namespace

const TopicModule& doe_bank() {
    static const TopicModule bank{
        .title = "Design of Experiments",
        .questions = {question_1(), question_2(), question_3(), question_4(), question_5(), question_6(),
                      question_7(), question_8(), question_9()},
    };
    return bank;
}
