// The probstat bank: nine questions on probability and statistics.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it, and column 1 of the screen is the first character
// of the source line. Frames and note boxes are added as pieces of their
// own, so the pictures hold only the text inside them. The ruler above a
// picture counts the columns.
#include "probstat.h"

#include <initializer_list>

#include "popwin.h"

namespace {

// ---------------------------------------------------------------------------
// 1. r is unchanged when a constant is added to every x: x - mean(x) does
// not change, so neither does any sum of the formula. Right: 0.35.
// 0.45 and 0.25 add the shift to r or take it off; -0.35 flips its sign.
TopicQuestion question_1() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(2, 2, 78, 24), pieces_from_picture(3, R"(
   1. Hardness (X) and tensile strength (Y) were measured on each of a set
      of steel samples, and the correlation coefficient between X and Y
      was found to be 0.35. The hardness tester was then found to read 0.10
      units low, so 0.10 was added to every X reading; the Y readings were
      left as they were. What is the correlation coefficient between the
      corrected X readings and the Y readings?
)")});

    Screen explanation = joined({double_frame(2, 1, 79, 24), pieces_from_picture(2, R"(
   You Chose the incorrect answer. Please review the following.

   The correlation coefficient r of n pairs of readings (x, y) is
                                 n        _       _
                                SUM (x  - x)(y  - y)
                                i=1   i       i
             r  =  --------------------------------------------
                               /_______________________________
                              /   n        _ 2    n        _ 2
                          \  /   SUM (x  - x)    SUM (y  - y)
                           \/    i=1   i         i=1   i

   Adding 0.10 to every x reading adds 0.10 to the mean of x as well, so
   no deviation from the mean changes, and no term of the formula: r is
   still 0.35. A shift never changes r.
)")});

    return {
        .number = 1,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1.  0.25", "2.  0.35", "3.  0.45", "4. -0.35"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #1",
        .menu_x = 45,
        .menu_y = 16,
    };
}

// ---------------------------------------------------------------------------
// 2. The rc cells carry rc - 1 degrees of freedom; rows take r - 1 and
// columns c - 1, the interaction the rest:
//   (rc - 1) - (r - 1) - (c - 1) = rc - r - c + 1 = (r - 1)(c - 1).
// Wrong: the two main effects added; the error's rc(n - 1); the cells less
// the rows only.
TopicQuestion question_2() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
   2. A two-way analysis of variance has r rows, c columns and n readings
      in each cell. How many degrees of freedom does the interaction of the
      rows and the columns have?
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    You chose the incorrect answer for Question #2. Please review the
    following and try again.

    The rc cells have rc-1 degrees of freedom: r-1 go to the rows, c-1 to
    the columns, and the interaction has the rest, (rc-1)-(r-1)-(c-1), which
    is (r-1)(c-1). See Dorek's handbook, or the Practical Statistician.
)")});

    return {
        .number = 2,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1.  (r-1)+(c-1)", "2.  (r-1)(c-1)", "3.  rc(n-1)", "4.  (rc-1)-(r-1)"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #2",
        .menu_x = 45,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 3. Standard error of the mean: s / sqrt(n) = 5,000 / sqrt(100) = 500.
// The subscript carries its bar (on the row above it): the standard error
// is the standard deviation of X-bar, not of X.
// Wrong: s / n = 50; the mean over sqrt(n), 40,000 / 10 = 4,000; s itself.
TopicQuestion question_3() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
   3. Tread life is measured on a sample of 100 tires taken at random from a
      large production run. The sample mean is 40,000 miles and the sample
      standard deviation is 5,000 miles. What is the standard error of the
      mean, the standard deviation that the means of many samples of this
      size would show?
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
   You chose the incorrect answer. Please review the following and try again.

             S          where  S = sample standard deviation = 5,000 miles
    S_  =  ----                n = sample size = 100, and \/n = 10
     X      \/n         so the standard error is 5,000 / 10 = 500 miles.

    For the standard error of the mean and its use, see Dorek and Palto,
    "Quality Planning and Analysis".
)")});

    return {
        .number = 3,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. 50 miles", "2. 500 miles", "3. 4,000 miles", "4. 5,000 miles"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #3",
        .menu_x = 45,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 4. n = 80, p = .01, rejected on 2 or more defectives:
//   P(0) = .99^80 = .447523
//   P(1) = 80 x .01 x .99^79 = .361635
//   P(reject) = 1 - P(0) - P(1) = .190842 -> .191
// Wrong: the acceptance P(0) + P(1) = .809; exactly two, 3160 x .01^2 x
// .99^78 = .144; one or more, 1 - P(0) = .552.
TopicQuestion question_4() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
   4. A large lot of parts is known to be 1% defective. From the lot a
      random sample of 80 parts is taken, and the lot is rejected if the
      sample holds 2 or more defective parts. Using the binomial
      distribution, what is the probability that the lot will be
      rejected?
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
   You have chosen the wrong answer. Please review the following and try again


                                        where  n = 80, the sample size
                 n!      r   n-r               r = defectives in the sample
      P(r) = ---------- p   q                  p = .01, fraction defective
              r!(n-r)!                         q = 1 - p = .99
                                            P(r) = chance of exactly r

    The binomial distribution is explained in the Practical Statistician.

    The lot is rejected on 2 or more:
    P(reject) = 1 - P(0) - P(1)
                80
    P(0) = (.99)   = .4475
                        79
    P(1) = 80 (.01)(.99)   = .3616
    P(reject) = 1 - .4475 - .3616 = .191
)")});

    return {
        .number = 4,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. .809", "2. .144", "3. .191", "4. .552"},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "Question #4",
        .menu_x = 45,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 5. n = 14, p = .05: P(0) = .95^14 = .487675 -> 0.49.
// Wrong: the complement 1 - P(0) = .51; exactly one, 14 x .05 x .95^13 =
// .359 -> .36; np = .70, the expected number of defectives; 1 - np = .30.
TopicQuestion question_5() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(2, 2, 77, 24), pieces_from_picture(3, R"(
  5. A process runs continuously at 5% defective. A random sample of 14
     pieces is taken from its output. What is the probability that the
     sample holds no defective piece?
)")});

    Screen explanation = joined({double_frame(2, 2, 78, 24), pieces_from_picture(3, R"(
   You chose an incorrect answer. Please review the following and try again.

               n!      r   n-r            where  n = 14, the sample size
    P(r) = ---------- p   q                      r = 0 defectives
            r!(n-r)!                             p = .05, fraction defective
                                                 q = 1 - p = .95
               14!         0      14            0! = 1
    P(0) = ---------- (.05)  (.95)   = 1 x 1 x .4877 = 0.49
             0! 14!
)"),
                                 single_frame(5, 14, 36, 22), pieces_from_picture(15, R"(
      HINT: n!/(r!(n-r)!) is the
      combination nCr; most
      calculators have an nCr key:
         14 [nCr] 0 [=]  gives 1
      There is 1 way to pick none,
      and P(0) = .95 to the 14th:
         .95 [y^x] 14 [=]  .4877
)")});

    return {
        .number = 5,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. 0.49", "2. 0.51", "3. 0.36", "4. 0.70", "5. 0.30"},
        .choice_count = 5,
        .right_choice = 1,
        .question_item_label = "Question #5",
        .menu_x = 45,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 6. 5.1 4.9 5.1 4.9 5.0: mean 5.0, deviations .1 -.1 .1 -.1 0, squares
// sum to .04; s = sqrt(.04 / 4) = sqrt(.01) = 0.1.
// Wrong: dividing by n, sqrt(.04 / 5) = .089 -> 0.09; the variance .01;
// the range 5.1 - 4.9 = 0.2; the sum of squares .04.
TopicQuestion question_6() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 77, 23), pieces_from_picture(3, R"(
    6. Find the sample standard deviation of these five readings, in mm:
          5.1      4.9      5.1      4.9      5.0
)")});

    Screen explanation = joined({double_frame(2, 2, 78, 24), pieces_from_picture(3, R"(
   You chose an incorrect answer. Please review the following and try again.

   Take a statistical calculator, such as the Texas Instruments' TI-68, into
   the examination: key in the five readings and press the key for the
   sample standard deviation. By hand, the mean is 25.0 / 5 = 5.0, and
      deviations from 5.0       .1     -.1      .1     -.1      0
      their squares             .01     .01     .01     .01     0   sum .04
              _____________       ___
      s  =  \/.04 / (5 - 1)  =  \/.01  =  0.1
   NOTE: a sample divides by n - 1 = 4, not by n = 5; dividing by 5 gives
   .089, right only when the five readings are the whole population.
   See the Practical Statistician.
)")});

    return {
        .number = 6,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. 0.09", "2. 0.01", "3. 0.1", "4. 0.2", "5. 0.04"},
        .choice_count = 5,
        .right_choice = 3,
        .question_item_label = "Question #6",
        .menu_x = 43,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 7. p = .7 good, n = 5, r = 2 good:
//   C(5,2) x .7^2 x .3^3 = 10 x .49 x .027 = .1323 -> .132
// The worked figures follow the formula on its own row, so that the
// combination term stands in column 36 above the caret.
// Wrong: good and defective swapped, 10 x .3^2 x .7^3 = .309; the
// combination left out, .49 x .027 = .013; two or fewer good, .00243 +
// .02835 + .1323 = .163.
TopicQuestion question_7() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 78, 23), pieces_from_picture(3, R"(
    7. A machine turns out good pieces 70% of the time; the rest are
       defective. A random sample of 5 pieces is taken from its output.
       What is the probability that exactly 2 of the 5 pieces in the
       sample are good?
)")});

    Screen explanation = joined({double_frame(3, 2, 78, 24),
                                 pieces_from_picture(3, R"(
    You chose an incorrect answer. Please review the following and try again.




              n!     r   n-r       5!       2     3
    P(2) = -------- p   q    =  ------- (.7)  (.3)   = .132
           r!(n-r)!              2! 3!
)"),
                                 {piece(36, 12, "^")},
                                 single_frame(14, 13, 61, 18),
                                 pieces_from_picture(14, R"(
               5 [nCr] 2 [=] gives 10, the ways to pick 2
               of 5; then [x] .7 [y^x] 2 [x] .3 [y^x] 3 [=]
               gives .1323. p = .7 is the chance of a good
               piece, q = .3 of a defective; r = 2, n = 5.
)")});

    return {
        .number = 7,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. .309", "2. .013", "3. .163", "4. .132"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #7",
        .menu_x = 61,
        .menu_y = 10,
    };
}

// ---------------------------------------------------------------------------
// 8. np = 10 yards x 0.3 flaws a yard = 3; one flaw rejects:
//   P(0) = e^-3 = .049787, P(reject) = 1 - P(0) = .950213 -> .95
// Wrong: the acceptance P(0) = .05; exactly one flaw, 3e^-3 = .149 ->
// .15; two or more flaws, 1 - .0498 - .1494 = .801 -> .80.
TopicQuestion question_8() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(3, 2, 77, 23), pieces_from_picture(3, R"(
    8. Cloth is woven with an average of 0.3 flaws per yard. A sampling
       plan inspects 10 yards of every roll and rejects the roll if 1 or
       more flaws are found in those 10 yards.
       Using the Poisson distribution, what is the probability that a roll
       of this cloth is rejected?
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 25), pieces_from_picture(3, R"(
   You chose an incorrect answer. Please review the following and try again.

             -np      r         where  P(r) = chance of exactly r flaws
            e     (np)                   n = yards inspected
    P(r) = ------------                  p = flaws per yard
                r!                      np = flaws expected in the n yards
                                         e = 2.718, the base of natural
                                             logarithms
    Values used:                        r! = 1 x 2 x ... x r, and 0! = 1
    n = 10 yards, p = 0.3 flaws per yard, so np = 10 x 0.3 = 3.
    Only r = 0 accepts a roll; one flaw or more rejects it.

            -3   0
    P(0) = e  (3)  / 0!  =  .0498
    P(reject) = 1 - P(0) = 1 - .0498 = .9502, or .95
)"),
                                 single_frame(4, 18, 52, 24), pieces_from_picture(19, R"(
     HINT: 10 yards at 0.3 flaws a yard carry 3
     flaws on average. A roll shows no flaw at all
     in those 10 yards only 5 times in 100, and a
     single flaw rejects it: a rejection is almost
     certain, 95 times in 100.
)")});

    return {
        .number = 8,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. .05", "2. .15", "3. .80", "4. .95"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #8",
        .assist_item_label = "",
        .menu_x = 53,
        .menu_y = 18,
    };
}

// ---------------------------------------------------------------------------
// 9. n = 10, c = 0, p = .20: P(accept) = P(0) = .8^10 = .107374 -> .11.
// Wrong: the rejection 1 - .107 = .89; exactly one, 10 x .2 x .8^9 =
// .268 -> .27; one or fewer, as for c = 1, .107 + .268 = .376 -> .38.
TopicQuestion question_9() {
    //   1         2         3         4         5         6         7         8
    // 8901234567890123456789012345678901234567890123456789012345678901234567890
    Screen question = joined({double_frame(4, 2, 77, 23), pieces_from_picture(3, R"(
     9. Castings come in large lots and are accepted or rejected by the
        single sampling plan below. A lot that is 20% defective is
        submitted. What is the probability that the plan accepts it?
        (The lots are large compared with the sample: use the binomial.)

        Sample size                 n = 10
        Acceptance number           c = 0
)")});

    Screen explanation = joined({double_frame(3, 2, 78, 24),
                                 pieces_from_picture(3, R"(
    You chose an incorrect answer. Please review the following and try again.




              n!     r   n-r       10!       0     10
    P(0) = -------- p   q    =  -------- (.2)  (.8)    = .107
           r!(n-r)!              0! 10!
)"),
                                 {piece(36, 11, "^")},
                                 single_frame(6, 12, 53, 17),
                                 // after the box, so that it stands in its top edge
                                 {piece(36, 12, "^")},
                                 pieces_from_picture(13, R"(
       The combination: 10 [nCr] 0 [=] gives 1,
       and (.2) to the power 0 is 1; so P(0) is
       .8 to the power 10: .8 [y^x] 10 [=] .1074
       c = 0: only r = 0 accepts; P(accept) = .11
)")});

    return {
        .number = 9,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. .89", "2. .27", "3. .38", "4. .11", "5. None of the above"},
        .choice_count = 5,
        .right_choice = 4,
        .question_item_label = "6. Question #9",
        .menu_x = 53,
        .menu_y = 14,
    };
}

}  // namespace

const TopicModule& probstat_bank() {
    static const TopicModule bank{
        "Probability & Statistics",
        {question_1(), question_2(), question_3(), question_4(), question_5(), question_6(), question_7(), question_8(),
         question_9()},
    };
    return bank;
}
