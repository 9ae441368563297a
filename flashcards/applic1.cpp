// The applic1 bank: exam application cards 1 to 20.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it and column 1 of the screen is the first character
// of the source line. The card frames are drawn from the frame fields, so
// the pictures hold only what stands inside them.
#include "applic1.h"

#include "card_bank.h"

namespace {

// Adding or taking away a constant from every Y moves Y's mean by the same
// amount and leaves each deviation from the mean, and so r, unchanged.
FlashCard card_1() {
    const Screen q = pieces_from_picture(3, R"(
   1. In a study of the correlation between two variables X and Y, every
      measurement of Y was made with a gauge that reads 0.05 mm too high.
      The fault is found after the correlation coefficient r has been
      computed, and 0.05 mm is then subtracted from every measurement of
      Y. When r is computed again from the corrected data, its value
      will be

      1. larger than before

      2. the same as before

      3. smaller than before

      4. smaller by 0.05
)");
    return {.number = 1, .frame_left = 2, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 3, 12)}};
}

// The AB interaction has (a - 1)(b - 1) = (4 - 1)(3 - 1) = 6 degrees of
// freedom. 5 adds the main effects' 3 + 2, 11 is the 12 cells less one, 12
// the error's ab(r - 1) = 12 x (2 - 1).
FlashCard card_2() {
    const Screen q = pieces_from_picture(3, R"(
   2. A two-way analysis of variance is made of an experiment with factor
      A at 4 levels and factor B at 3 levels, run twice at every
      combination. How many degrees of freedom has the AB interaction?

      1. 5

      2. 6

      3. 11

      4. 12
)");
    return {.number = 2, .frame_left = 2, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 3, 9)}};
}

// s / sqrt(n) = 2.5 / sqrt(25) = 0.50 g. 0.10 divides by n, 0.25 is the
// variance over n (6.25 / 25), 2.50 is s itself.
FlashCard card_3() {
    const Screen q = pieces_from_picture(3, R"(
   3. A random sample of 25 packages is taken from a filling line. Their
      net weights have a mean of 502.0 g and a standard deviation of
      2.5 g. What is the estimated standard error of the sample mean,
      that is, the standard deviation of the means of samples of this
      size?

      1. 0.10 g

      2. 0.50 g

      3. 2.50 g

      4. 0.25 g
)");
    return {.number = 3, .frame_left = 3, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 4, 11)}};
}

// Binomial, n 10, p 0.10: P(0) = 0.9^10 = 0.3487, P(1) = 10 x 0.1 x 0.9^9
// = 0.3874, P(2 or more) = 1 - 0.7361 = 0.2639. 0.194 is P(exactly 2) =
// 45 x 0.01 x 0.9^8, 0.736 is P(0 or 1), 0.651 is P(1 or more).
FlashCard card_4() {
    const Screen q = pieces_from_picture(3, R"(
   4. Castings are shipped in very large lots. One lot is known to be 10
      percent defective, and a random sample of 10 castings is taken
      from it. Using the binomial distribution, what is the probability
      that the sample contains two or more defective castings, so that
      the lot is rejected by a plan with an acceptance number of 1?

      1. 0.194

      2. 0.736

      3. 0.264

      4. 0.651
)");
    return {.number = 4, .frame_left = 2, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 3, 13)}};
}

// P(0) = 0.98^20 = 0.6676 (the Poisson e^-0.4 = 0.670 lies nearest it too).
// 0.332 is 1 - P(0), 0.272 is P(1) = 20 x 0.02 x 0.98^19, 0.980 is 1 - p,
// 0.600 is 1 - np.
FlashCard card_5() {
    const Screen q = pieces_from_picture(3, R"(
   5. A process that runs continuously turns out 2 percent defective
      units. What is the probability that a random sample of 20 units
      from it contains no defective unit?

      1. 0.668

      2. 0.332

      3. 0.272

      4. 0.980

      5. 0.600
)");
    return {.number = 5, .frame_left = 2, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 1,
            .answer_lines = {marked(q, 3, 7)}};
}

// Mean 30 / 5 = 6; deviations -3 -1 0 2 2, squares summing to 18;
// s = sqrt(18 / 4) = 2.121. 1.90 divides by n (sqrt 3.6), 4.50 is s squared,
// 3.60 is 18 / 5, 5.00 is the range.
FlashCard card_6() {
    const Screen q = pieces_from_picture(3, R"(
    6.  A sample of five bolts gives the lengths 3, 5, 6, 8 and 8 mm above
        nominal. What is their standard deviation s, with n - 1 as divisor?

        1. 1.90

        2. 4.50

        3. 2.12

        4. 3.60

        5. 5.00
)");
    return {.number = 6, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 5, .right_choice = 3,
            .answer_lines = {marked(q, 5, 10)}};
}

// Level II puts lots of 1201 to 3200 at code letter K, whose single sample
// is 125 (Ac 3, Re 4 at AQL 1.0 %, no arrow). 50 is H, 80 is J (and K's
// double-sampling first sample), 200 is L.
FlashCard card_7() {
    const Screen q = pieces_from_picture(3, R"(
    7.  MIL-STD-105D single normal plan, level II, AQL 1.0 %, lot 3000: n =

        1. 50

        2. 80

        3. 125

        4. 200
)");
    return {.number = 7, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 9)}};
}

// Variability unknown: code letter K takes 35 by the standard deviation
// method and 40 by the range method, whose samples run 25, 30, 35, 40, 50,
// 60 for the letters H to M. 30 is J by s, 50 is L, 60 is M by range.
FlashCard card_8() {
    const Screen q = pieces_from_picture(3, R"(
    8.  MIL-STD-414 gives a lot the sample size code letter K. How large a
        sample does the range method call for, variability unknown?

        1. 30

        2. 35

        3. 40

        4. 50

        5. 60
)");
    return {.number = 8, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 5, .right_choice = 3,
            .answer_lines = {marked(q, 5, 10)}};
}

// Form 1 of the range method accepts when Q(L) = (X-bar - L) / R-bar is at
// least k. "<= k" reverses the test, sigma belongs to the plans with known
// variability, and M is Form 2's limit on the estimated percent defective.
// The "_" on each choice's row above is the bar over its X.
FlashCard card_9() {
    const Screen q = pieces_from_picture(3, R"(
    9.  In the range method of MIL-STD-414, Form 1, with a lower limit L,
        R the average range and k the acceptability constant, accept when
            _
        1. (X - L)/R <= k
            _
        2. (X - L)/R >= k
            _
        3. (X - L)/sigma >= k
            _
        4. (X - L)/R >= M
)");
    return {.number = 9, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {rewritten(q, 5, 7), marked(q, 5, 8)}};
}

// Binomial, n 5, p 0.10: P(1) = 5 x 0.1 x 0.9^4 = 0.32805. 0.073 is P(2)
// = 10 x 0.01 x 0.9^3, 0.590 is P(0) = 0.9^5, 0.066 leaves out the five
// orders (0.1 x 0.9^4).
FlashCard card_10() {
    const Screen q = pieces_from_picture(3, R"(
    10.  A process turns out 10 percent defective units. A random sample
         of 5 units is taken from it. Using the binomial distribution,
         what is the probability that the sample holds exactly one
         defective unit?

         1. 0.073

         2. 0.590

         3. 0.066

         4. 0.328
)");
    return {.number = 10, .frame_left = 3, .frame_right = 78, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 14)}};
}

// Poisson with 10 x 0.3 = 3 defects expected: P(2 or fewer) = e^-3 (1 + 3
// + 4.5) = 0.4232, so P(reject) = 0.5768. 0.423 is the acceptance, 0.224 is
// P(exactly 3), 0.801 is P(2 or more).
FlashCard card_11() {
    const Screen q = pieces_from_picture(3, R"(
    11.  Rolls of carpet are inspected by examining 10 square yards of each
         roll, chosen at random, and a roll is rejected when more than 2
         defects are found in them. The carpet averages 0.3 defects per
         square yard. Using the Poisson distribution, what is the
         probability that a roll is rejected?

         1. 0.423

         2. 0.224

         3. 0.801

         4. 0.577
)");
    return {.number = 11, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 15)}};
}

// n = 4: A2 = 0.729, d2 = 2.059. Limits 20.00 +/- 0.729 x 4.12 = 16.997 and
// 23.003; sigma = 4.12 / 2.059 = 2.001, of means 1.0005. New mean 22.00:
// z = (23.003 - 22) / 1.0005 = 1.00 above, P = 0.158; z = -5.0 below, P ~ 0;
// in all 0.16. 0.31 takes the sigma of single values (z 0.50 and -2.50:
// 0.308 + 0.006), 0.50 puts the mean on the limit, 0.84 is the share inside.
// Row 3 holds the double bar over X and the bar over R.
FlashCard card_12() {
    const Screen q = pieces_from_picture(3, R"(
                                   =                     _
   12.  Twenty subgroups of 4 gave X = 20.00 and average R = 4.12 for an
        X-bar and R chart. The process mean then shifts up by 2.00, while
        its spread stays the same. What is the probability that the mean
        of the next subgroup falls outside the chart's control limits?

        1. 0.16

        2. 0.31

        3. 0.50

        4. 0.84
)");
    return {.number = 12, .frame_left = 3, .frame_right = 76, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 9)}};
}

// Machine means 6, 9, 12, grand mean 9. Total SS = 35 + 14 + 35 = 84,
// machines SS = 3 x (9 + 0 + 9) = 54, error SS = 84 - 54 = 30 (8 + 14 + 8
// within A, B, C). The choices are 54 (machines), 84 (total), 5 (the error
// mean square, 30 / 6) and 27 (the machines' mean square, 54 / 2), so none
// is right.
FlashCard card_13() {
    const Screen q = pieces_from_picture(3, R"(
   13.  Three machines, A, B and C, each made three parts. Their lengths,
        in hundredths of a millimetre above nominal, are analysed as a
        one-factor experiment:

        A      4      6      8

        B      7      8     12

        C     10     12     14

        What is the sum of squares for error?

        1. 54
        2. 84
        3. 5
        4. 27
)");
    return {.number = 13, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 0,
            .answer_lines = {answer_row(5, 19, "  NONE OF THE ABOVE CHOICES ARE CORRECT !")},
            .continue_row = 14};
}

// P(Z > 1.960) = 0.025. 2.576 leaves 0.005, 1.645 leaves 0.05, 2.326
// leaves 0.01.
FlashCard card_14() {
    const Screen q = pieces_from_picture(3, R"(
    14.  The area under the standard normal curve to the right of z is
         0.025. What is the value of z?

         1. 2.576

         2. 1.960

         3. 1.645

         4. 2.326
)");
    return {.number = 14, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 8)}};
}

// n = 5: A2 = 0.577, D3 = 0, D4 = 2.114. X-bar limits 20.0 +/- 0.577 x 4.0 =
// 17.69 to 22.31, R chart 0 to 2.114 x 4.0 = 8.46. The subgroup's mean is
// 102 / 5 = 20.4, inside; its range 24 - 15 = 9, above 8.46.
FlashCard card_15() {
    const Screen q = pieces_from_picture(3, R"(
    15.  An X-bar and R chart with subgroups of 5 has a grand average of
         20.0 and an average range of 4.0, and the process has been in
         control. The next subgroup gives the readings 21, 15, 24, 19 and
         23. When this subgroup is plotted on the two charts, its points
         show that

         1. the process is still in control on both charts

         2. the mean is above its upper limit and the range is in control

         3. both the mean and the range are outside their limits

         4. the mean is in control but the range is above its upper limit
)");
    return {.number = 15, .frame_left = 4, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 6, 15)}};
}

// Estimating sigma costs information: at the same sample size and k the
// plan's OC curve is flatter, and it matches the known-sigma plan's only
// with more units (MIL-STD-414's known-variability plans have the smaller
// samples). Normality is assumed by both and equalises nothing.
FlashCard card_16() {
    const Screen q = pieces_from_picture(3, R"(
    16.  A variables sampling plan for lots whose standard deviation is known
         takes n1 units; a plan that estimates it from the sample takes n2.
         The two plans give the lots the same protection (OC curve) when

         1. n1 = n2 and the two plans use the same acceptability
            constant k

         2. the measured characteristic is normally distributed, whatever
            the sample sizes n1 and n2

         3. never: a plan that estimates sigma always protects less

         4. n2 exceeds n1
)");
    return {.number = 16, .frame_left = 3, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 15)}};
}

// Each department's p-bar and 3-sigma limits, in defectives per sample:
//   Machining 60 / 1200 = 0.05, UCL 0.05 + 3 sqrt(0.05 x 0.95 / 200) = 0.0962,
//     19.2 of 200: week 5's 20 is out; LCL 0.0038, 0.8: none below.
//   Packaging 24 / 600 = 0.04, UCL 0.0988, 9.9 of 100; LCL 0: all in.
//   Finishing 72 / 900 = 0.08, UCL 0.1465, 22.0 of 150: week 4's 23 is out;
//     LCL 0.0135, 2.0: none below.
// So Machining and Finishing.
FlashCard card_17() {
    const Screen q = pieces_from_picture(3, R"(
          ┌─────────────────────────────────────────────────────────────┐
    17.   │ Department Sample   Wk 1   Wk 2   Wk 3   Wk 4   Wk 5   Wk 6 │
          ┌─────────────────────────────────────────────────────────────┐
          │ Machining     200      8      6      9      7     20     10 │
          │                                                             │
          │ Packaging     100      3      5      4      6      2      4 │
          │                                                             │
          │ Finishing     150     10     12      9     23      8     10 │
          │                                                             │
          └─────────────────────────────────────────────────────────────┘

           The table gives the defectives found in the weekly samples taken
           from three departments. Each department is judged on a p chart
           of its own, with 3-sigma limits from its six weeks. Which are
           out of control?

           1. Machining only
           2. Packaging only
           3. Finishing only
           4. Machining and Finishing
           5. All three
)");
    return {.number = 17, .frame_left = 3, .frame_right = 77, .frame_top = 1,
            .question_screen = q, .choice_count = 5, .right_choice = 4,
            .answer_lines = {marked(q, 5, 22)}, .reveal_row = 17};
}

// np = 50 x 0.02 = 1; P(0) + P(1) = e^-1 (1 + 1) = 0.7358 (the binomial
// gives 0.7358 as well). 0.368 is P(0), 0.264 the rejection, 0.632 P(1 or
// more), 0.980 the lot's good share.
FlashCard card_18() {
    const Screen q = pieces_from_picture(3, R"(
    18.  A lot of 5,000 bearings is known to be 2 percent defective. It is
         inspected under a single sampling plan that takes a random sample
         of 50 bearings and accepts the lot when the sample holds no more
         than one defective bearing.

         Using the Poisson approximation, what is the probability that the
         lot is accepted?

         1. P(accept) = 0.368

         2. P(accept) = 0.264

         3. P(accept) = 0.632

         4. P(accept) = 0.736

         5. P(accept) = 0.980
)");
    return {.number = 18, .frame_left = 4, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 5, .right_choice = 4,
            .answer_lines = {marked(q, 6, 17)}};
}

// MS(treatments) = 30 / (4 - 1) = 10, MS(error) = 32 / (20 - 4) = 2,
// F = 5.00. 0.94 is 30 / 32, 6.25 divides the error by 20, 0.20 is 2 / 10.
FlashCard card_19() {
    const Screen q = pieces_from_picture(3, R"(
    19.  A one-factor experiment has 4 treatments with 5 observations each.
         Its treatment sum of squares is 30 and its error sum of squares
         is 32. What F ratio tests the treatments?

         1. 0.94

         2. 5.00

         3. 6.25

         4. 0.20
)");
    return {.number = 19, .frame_left = 4, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 6, 9)}};
}

// Sigma estimated from the sample: the t distribution, on n - 1 = 7
// degrees of freedom.
FlashCard card_20() {
    const Screen q = pieces_from_picture(3, R"(
    20.  A confidence interval for a process mean is computed from a sample
         of 8 units. The standard deviation of the process is not known and
         is estimated from the same sample. Which table gives the factor?

         1. the standard normal distribution

         2. Student's t distribution

         3. the chi-square distribution

         4. the F distribution
)");
    return {.number = 20, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 6, 9)}};
}

}  // namespace

const FlashCardModule& applic1_bank() {
    static const FlashCardModule bank{"1981 Exam Applications",
                                      {card_1(), card_2(), card_3(), card_4(), card_5(), card_6(), card_7(),
                                       card_8(), card_9(), card_10(), card_11(), card_12(), card_13(), card_14(),
                                       card_15(), card_16(), card_17(), card_18(), card_19(), card_20()}};
    return bank;
}
