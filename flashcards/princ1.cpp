// The princ1 bank: exam principle cards 1 to 25.
//
// Each card's picture is its screen as the candidate sees it: line k of the
// picture is screen row first_row + k, and a character in source column c
// stands in screen column c. The right choice is rewritten from the picture,
// so each answer's text is typed once. The frame is drawn from the card's
// sides, so the pictures hold only what lies inside it.
#include "princ1.h"

#include "card_bank.h"

namespace {

// 1. A type II error: the hypothesis is accepted (not rejected) although it is false; rejecting it
// when it is true is a type I error.
FlashCard card_1() {
    const Screen q = pieces_from_picture(3, R"(
   1. A process is believed to run at no more than 2 percent defective, and
      this is the hypothesis tested with a sample from it. A type II error is
      made when the hypothesis is

       1. rejected although it is true
       2. accepted (not rejected) although it is false
       3. rejected when it is false
       4. accepted when it is true)");
    return {.number = 1, .frame_left = 2, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 4, 8)}};
}

// 2. A statistic is computed from sample data; a parameter describes the population. The rewrite
// leaves out the blank after "2." and ends with a blank, in column 20 where the shown row ends.
FlashCard card_2() {
    const Screen q = pieces_from_picture(3, R"(
    2. A number that is computed from the data of a sample, such as the
       sample mean or the sample range, is called a

       1. parameter.
       2. statistic.
       3. census.
       4. population.)");
    return {.number = 2, .frame_left = 3, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {answer_row(4, 7, " ==>2.statistic. ")}};
}

// 3. sigma = R-bar / d2 with d2 for subgroups of n (2.326 for n = 5), so the spread is
// 6 sigma = 6 R-bar / d2. The "_" on row 5 is the bar over the R; the rewrite leaves it alone.
FlashCard card_3() {
    const Screen q = pieces_from_picture(3, R"(
    3. For a process in control, sampled in subgroups of n units, the spread
       (six sigma) of the individual observations is estimated by
            _
       1. 6(R/d2)
       2. 6 times the mean range
       3. 3 times the mean range, divided by the square root of n
       4. the mean range, divided by 6)");
    return {.number = 3, .frame_left = 2, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 3, 6, "=>")}};
}

// 4. MIL-STD-105D defines the AQL as the maximum percent defective that can be considered
// satisfactory as a process average, and its plans accept a lot at the AQL with a high probability
// that differs from plan to plan. At AQL 1.0 percent (binomial): n 50 Ac 1 gives 0.911, n 80 Ac 2
// 0.953, n 125 Ac 3 0.963, n 200 Ac 5 0.984, never a fixed 0.95.
FlashCard card_4() {
    const Screen q = pieces_from_picture(3, R"(
    4.  The plans of MIL-STD-105D are indexed by the AQL. A lot whose
        quality is at the AQL is accepted by the tabled plans with

        1.  a probability of 0.10
        2.  a probability of 0.50
        3.  a low probability, the consumer's risk
        4.  a probability of exactly 0.95 in every plan
        5.  a high probability)");
    return {.number = 4, .frame_left = 2, .frame_right = 78, .frame_top = 1,
            .question_screen = q, .choice_count = 5, .right_choice = 5,
            .answer_lines = {marked(q, 3, 10)}};
}

// 5. The normal density is symmetric and unimodal: mean = median = mode.
FlashCard card_5() {
    const Screen q = pieces_from_picture(4, R"(
     5.  In a normal distribution, how do the mean, the median and the mode
         compare?

         1.  All three are equal.

         2.  The mean is greater than the median, and the median is greater
             than the mode.

         3.  The mode is greater than both the mean and the median.

         4.  The median is smaller than both the mean and the mode.)");
    return {.number = 5, .frame_left = 3, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 4, 7)}};
}

// 6. F = MS(treatments) / MS(error), against the F table at the two mean squares' degrees of
// freedom.
FlashCard card_6() {
    const Screen q = pieces_from_picture(3, R"(
     6.  In an analysis-of-variance table, the significance of the treatments
         is tested by comparing with the F table the ratio of

         1.  the treatment sum of squares to the error sum of squares
         2.  the error mean square to the treatment mean square
         3.  the treatment mean square to the error mean square
         4.  the total sum of squares to its degrees of freedom)");
    return {.number = 6, .frame_left = 4, .frame_right = 79, .frame_top = 1,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 8)}};
}

// 7. The removed value equals the mean, so the mean and the sum of squared deviations SS stay the
// same; s goes from sqrt(SS / 9) to sqrt(SS / 8), larger by sqrt(9 / 8) = 1.061.
FlashCard card_7() {
    const Screen q = pieces_from_picture(3, R"(
     7.  From a sample of ten measurements that are not all equal, one
         measurement that is exactly equal to the sample mean is removed.
         Compared with the standard deviation of all ten (n - 1 in the
         denominator), the standard deviation of the nine that remain is

         1.  smaller
         2.  the same
         3.  larger
         4.  smaller or larger, depending on the other nine measurements)");
    return {.number = 7, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 10)}};
}

// 8. The Dodge-Romig plans minimise the average total inspection (ATI) at the process average for
// the given LTPD or AOQL; the consumer's risk is fixed (0.10 for the LTPD plans), not minimised.
FlashCard card_8() {
    const Screen q = pieces_from_picture(3, R"(
     8.  For a stated LTPD or AOQL, the Dodge-Romig plans minimise the

         1. producer's risk
         2. consumer's risk
         3. average total inspection at the process average
         4. sample size)");
    return {.number = 8, .frame_left = 4, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 7)}};
}

// 9. Homogeneity of variances: one common error variance in every treatment population.
FlashCard card_9() {
    const Screen q = pieces_from_picture(3, R"(
     9.  In a one-factor analysis of variance, the assumption of homogeneity
         of variances means that

         1.  all the treatment populations have the same variance
         2.  all the treatment populations have the same mean
         3.  the variance of each treatment population equals its mean
         4.  the sample variances of the treatments are equal)");
    return {.number = 9, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 6)}};
}

// 10. The X-bar and R charts: subgroup averages for level, ranges for variation.
FlashCard card_10() {
    const Screen q = pieces_from_picture(3, R"(
     10.  Control charts for variables usually watch a process through a pair
          of charts, one for its level and one for its variation. The usual
          pair plots

          1.  the fraction defective and the number defective
          2.  the number of defects and the defects per unit
          3.  the subgroup averages and the subgroup ranges
          4.  the subgroup medians and the fraction defective)");
    return {.number = 10, .frame_left = 4, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 9)}};
}

// 11. Sampling without replacement from a finite lot: the hypergeometric distribution.
FlashCard card_11() {
    const Screen q = pieces_from_picture(3, R"(
     11.  The exact operating characteristic curve of an attributes sampling
          plan applied to isolated lots of small, fixed size (a type A OC
          curve) is computed from the

          1.  Poisson distribution
          2.  normal distribution
          3.  binomial distribution
          4.  hypergeometric distribution)");
    return {.number = 11, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 10)}};
}

// 12. AQL = acceptable quality level, as the sampling standards define it.
FlashCard card_12() {
    const Screen q = pieces_from_picture(3, R"(
     12.  In acceptance sampling, the letters AQL stand for

          1.  average quality limit: the worst average quality of outgoing
              product after rectifying inspection

          2.  average quality of lots

          3.  acceptable quality level: the maximum percent defective that
              can be considered satisfactory as a process average

          4.  accepted quantity of lots)");
    return {.number = 12, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 10), rewritten(q, 5, 11)}};
}

// 13. 3 squared = 9 treatment combinations: two factors at three levels each. The "2" on row 3 is
// the exponent, over the column right of the base 3.
FlashCard card_13() {
    const Screen q = pieces_from_picture(3, R"(
              2
      13.  A 3 factorial experiment is one that studies

           1.  three factors, each at two levels
           2.  three factors, each at three levels
           3.  two factors at two levels, each run three times
           4.  two factors, each at three levels)");
    return {.number = 13, .frame_left = 5, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 6, 9)}};
}

// 14. The OC curve: probability of acceptance against lot quality.
FlashCard card_14() {
    const Screen q = pieces_from_picture(3, R"(
     14.  The operating characteristic curve of a sampling plan shows

          1.  the probability of accepting a lot, plotted against the lot's
              fraction defective

          2.  the average outgoing quality, plotted against incoming quality

          3.  the average total inspection, plotted against the lot size

          4.  the fraction defective of lot after lot, plotted against time
              as on a control chart)");
    return {.number = 14, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 5), rewritten(q, 5, 6)}};
}

// 15. Independent errors, normally distributed, with one common variance: all three are
// assumptions.
FlashCard card_15() {
    const Screen q = pieces_from_picture(3, R"(
       15.  Which of these statements are assumptions of the analysis of
            variance?

            a.  The errors are independent of one another.
            b.  The errors are normally distributed with a mean of zero.
            c.  The errors have the same variance in every treatment.

            1.  a, b and c
            2.  a and b only
            3.  a and c only
            4.  b and c only)");
    return {.number = 15, .frame_left = 5, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 6, 10)}};
}

// 16. A single plan is n and c: take n, accept on c or fewer defectives.
FlashCard card_16() {
    const Screen q = pieces_from_picture(3, R"(
     16.  A single sampling plan by attributes is fully determined by two
          quantities. They are

          1.  the lot size and the AQL
          2.  the sample size and the acceptance number
          3.  the AQL and the LTPD
          4.  the producer's risk and the consumer's risk)");
    return {.number = 16, .frame_left = 3, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 4, 7)}};
}

// 17. The false one: adding a variable to a least-squares fit cannot raise the residual sum of
// squares, so R squared never falls.
FlashCard card_17() {
    const Screen q = pieces_from_picture(3, R"(
     17.  Which of these statements about multiple regression is NOT true?

          1.  Each coefficient estimates how much the dependent variable
              changes for a unit change of its own independent variable
              while the other independent variables are held constant.

          2.  The coefficients are usually estimated by least squares.

          3.  Adding an independent variable to the model can lower the
              coefficient of multiple determination, R squared.)");
    return {.number = 17, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 3, .right_choice = 3,
            .answer_lines = {marked(q, 5, 11), rewritten(q, 5, 12)}};
}

// 18. Three factors at p levels: p^2 runs against p^3 (16 against 64 at p = 4). It assumes no
// interactions, and all three factors must have the same number of levels p.
FlashCard card_18() {
    const Screen q = pieces_from_picture(3, R"(
     18.  The chief advantage of a Latin Square design over a full
          factorial design with the same factors and levels is that it

          1.  needs far fewer runs
          2.  estimates all the interactions of the factors
          3.  needs no assumption about interactions
          4.  lets each factor have its own number of levels)");
    return {.number = 18, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 6)}};
}

// 19. The addition rule holds for any two events; 1 needs mutually exclusive events, 3 independent
// ones; P(A and B) <= P(A).
FlashCard card_19() {
    const Screen q = pieces_from_picture(3, R"(
     19.  A and B are any two events of the same experiment. Which of these
          statements is always true?

          1.  P(A or B) = P(A) + P(B)

          2.  P(A or B) = P(A) + P(B) - P(A and B), whether or not A and B
              are independent or mutually exclusive

          3.  P(A and B) = P(A) x P(B)

          4.  P(A and B) is never smaller than P(A))");
    return {.number = 19, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 8), rewritten(q, 5, 9)}};
}

// 20. Machine capability: the inherent variation of the machine alone, over a short run with other
// sources held fixed.
FlashCard card_20() {
    const Screen q = pieces_from_picture(3, R"(
     20.  Which of these best describes the capability of a machine?

          1.  the number of parts per hour that the machine turns out when
              it runs at full speed with a trained operator and no stops
              for adjustment

          2.  the spread of its output in a short run, other factors fixed

          3.  the tolerance that the designer has set for the parts that
              the machine makes)");
    return {.number = 20, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 3, .right_choice = 2,
            .answer_lines = {marked(q, 5, 9)}};
}

// 21. Variables plans: smaller samples for the same OC curve, at the cost of a known (normal)
// distribution and one plan per characteristic.
FlashCard card_21() {
    const Screen q = pieces_from_picture(3, R"(
     21.  Compared with an attributes sampling plan that gives the same
          protection, a variables sampling plan

          1.  needs a larger sample

          2.  can judge several quality characteristics with one plan, since
              each measurement is reduced to a single figure of merit for
              the unit

          3.  needs no assumption about the distribution of the measured
              characteristic

          4.  needs a smaller sample, but the distribution of the measured
              characteristic must be known (as a rule normal) and each
              characteristic needs a plan of its own)");
    return {.number = 21, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 15), rewritten(q, 5, 16), rewritten(q, 5, 17)},
            .reveal_row = 19, .continue_row = 19};
}

// 22. Fixed model: the levels are the ones of interest; random levels (2) make a random model.
FlashCard card_22() {
    const Screen q = pieces_from_picture(3, R"(
     22.  In a designed experiment, a factor is said to follow a fixed
          model when its

          1.  levels are chosen on purpose by the experimenter, so that the
              conclusions hold only for those levels

          2.  levels are drawn at random from a larger population of levels

          3.  effect stays the same from one run to the next, so that it
              needs no replication

          4.  level is held at one setting throughout the experiment)");
    return {.number = 22, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 6), rewritten(q, 5, 7)}};
}

// 23. A null hypothesis states an equality (no difference); 'differs' is an alternative.
FlashCard card_23() {
    const Screen q = pieces_from_picture(3, R"(
     23.  Which of these cannot serve as a null hypothesis?

          1.  The process mean is 50.0 mm.
          2.  The two machines have the same variance.
          3.  The process mean differs from 50.0 mm.)");
    return {.number = 23, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 3, .right_choice = 3,
            .answer_lines = {marked(q, 5, 7)}};
}

// 24. Tolerance width 2 x 0.010 = 0.020 mm, a tenth of it 0.002 mm; 0.005 mm misses it.
// Calibration deals with bias, not precision. Only the answer's first row is rewritten.
FlashCard card_24() {
    const Screen q = pieces_from_picture(3, R"(
     24.  A micrometer is used to inspect a shaft diameter toleranced at
          plus or minus 0.010 mm. The inspection plan asks for a precision
          of the instrument no worse than one tenth of the tolerance width,
          that is 0.002 mm. Repeated measurements of one shaft show a
          precision of 0.005 mm, though the micrometer was calibrated
          last month and reads right on average. What should the quality
          engineer do?

          1.  Keep using it, since its calibration is current.
          2.  Measure each shaft twice and record the smaller reading.
          3.  Withdraw it from this inspection and use an instrument that
              meets the precision requirement.
          4.  Keep using it and correct each reading by the error found at
              its last calibration.
          5.  Ask the designer to widen the tolerance to suit it.)");
    return {.number = 24, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 3,
            .answer_lines = {marked(q, 5, 13)}, .reveal_row = 19, .continue_row = 19};
}

// 25. alpha = P(reject H0 | H0 true), the type I error risk.
FlashCard card_25() {
    const Screen q = pieces_from_picture(3, R"(
     25.  A t-test is made at alpha = .05. The .05 is the probability of

          1.  accepting the null hypothesis when it is false, that is, of
              missing a real difference

          2.  the null hypothesis being true

          3.  rejecting the null hypothesis when it is true, that is, of
              making a type I error

          4.  the alternative hypothesis being true

          5.  a difference as large as the one observed)");
    return {.number = 25, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 3,
            .answer_lines = {marked(q, 5, 10), rewritten(q, 5, 11)}, .reveal_row = 17};
}

FlashCardModule make_bank() {
    return {"1981 Exam Principles",
            {card_1(), card_2(), card_3(), card_4(), card_5(), card_6(), card_7(), card_8(), card_9(),
             card_10(), card_11(), card_12(), card_13(), card_14(), card_15(), card_16(), card_17(), card_18(),
             card_19(), card_20(), card_21(), card_22(), card_23(), card_24(), card_25()}};
}

}  // namespace

const FlashCardModule& princ1_bank() {
    static const FlashCardModule bank = make_bank();
    return bank;
}
