// The applic2 bank: application cards 21 to 40. Cards 23 to 25 rest on
// the one mini case study and are answered through its menu.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it and column 1 of the screen is the first character
// of the source line. The card frames are drawn from the frame fields, so
// the pictures hold only what stands inside them. No rewrite here writes a
// mark.
#include "applic2.h"

#include <initializer_list>

#include "card_bank.h"

namespace {

// The figures, in weeks: total time T = production-to-sale + sale-to-
// installation + installation-to-claim, the three independent and normal.
//   mean of T = 5 + 7 + 16 = 28
//   sd of T   = sqrt(3^2 + 4^2 + 12^2) = sqrt(169) = 13          (card 23)
// A claim on a unit made in March (41 weeks before the year's end) has
// been processed by then when T <= 41:
//   z = (41 - 28) / 13 = 1.00, P(T <= 41) = 0.8413               (card 24)
// 84 claims processed are 84.13 % of all the claims to come:
//   84 / 0.8413 = 99.8, about 100 units                           (card 25)
// The 2,500 units produced play no part in the working.
Screen case_study_screen() {
    Screen screen;
    add_double_frame(screen, 4, 2, 78, 25);
    return joined({screen, pieces_from_picture(3, R"(
                                Mini Case Study

     A maker of laboratory analysers gives a warranty of one year from the
     date of installation. To forecast its warranty claims it has gathered
     these figures, in weeks, on the time lags in the life of a unit:
                                                          Mean     Std. Dev.

     Time from production until the unit is sold to a
     dealer or a distributor                              5.0       3.0

     Time from the sale until the unit is installed       7.0       4.0

     Time from installation until a warranty claim on
     the unit has been processed                          16.0      12.0

     Each of the three time lags is normally distributed and independent of
     the other two: how long a unit waits at a dealer, for example, has no
     bearing on how soon after its installation a claim on it is processed.

     In March of last year, on average 41 weeks before the end of the year,
     2,500 units of model AX-7 were produced. By the end of that year 84
     warranty claims on these units had been processed.
)")});
}

const CaseStudy& mini_case_study() {
    static const CaseStudy study{case_study_screen()};
    return study;
}

// A table of 5 treatments by 2 outcomes: (5 - 1)(2 - 1) = 4 degrees of
// freedom. 10 counts the cells, 9 the cells less one, 5 the treatments.
FlashCard card_21() {
    const Screen q = pieces_from_picture(3, R"(
    21.  Five treatments of a steel spring are compared in a fatigue test.
         Forty springs are given each treatment, and each spring either
         breaks before one million cycles or survives them. The counts are
         set out in a table of five rows and two columns and tested with
         chi-square. How many degrees of freedom does the test have?

         1. 10

         2. 9

         3. 5

         4. 4
)");
    return {.number = 21, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {rewritten(q, 5, 15)}};
}

// Lot sizes 501 to 1200 at general level II take code letter J, and J
// takes a sample of 80 in normal single sampling (G takes 32, H 50, K 125,
// L 200). The AQL is given because at some AQLs an arrow of the master
// table moves the sample size; at J and 1.0 % the plan is n 80, Ac 2, Re 3.
FlashCard card_22() {
    const Screen q = pieces_from_picture(3, R"(
    22.  A lot of 1000 units is to be inspected under MIL-STD-105D at an
         AQL of 1.0 %, with general inspection level II, normal inspection
         and single sampling. What sample size does the standard call for?

         1. 32

         2. 50

         3. 80

         4. 125

         5. 200
)");
    return {.number = 22, .frame_left = 4, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 5, .right_choice = 3,
            .answer_lines = {rewritten(q, 6, 11)}};
}

// sqrt(3^2 + 4^2 + 12^2) = sqrt(169) = 13.0 weeks (working beside the
// case study). 19.0 adds the standard deviations, 169.0 is the
// variance, 4.4 is sqrt(3 + 4 + 12).
FlashCard card_23() {
    const Screen q = pieces_from_picture(3, R"(
          ┌──────────────────────────────────────────────────────────────┐
          │Refer to the Mini Case Study to answer the following question.│
          └──────────────────────────────────────────────────────────────┘
     23.  What is the standard deviation of the total time from the
          production of a unit to the processing of a warranty claim on it?

          1. 19.0 weeks

          2. 13.0 weeks

          3. 169.0 weeks

          4. 4.4 weeks
)");
    return {.number = 23, .frame_left = 4, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {rewritten(q, 6, 11)}, .case_study = &mini_case_study()};
}

// P(T <= 41) with T normal, mean 28, sd 13: z = 1.00, 84.1 %. 75.3 % takes
// sd 19 (z = 0.68), 15.9 % the wrong tail, 96.8 % the whole year of 52
// weeks (z = 1.85), 53.1 % sd 169 (z = 0.08).
FlashCard card_24() {
    const Screen q = pieces_from_picture(3, R"(
        ┌──────────────────────────────────────────────────────────────┐
        │Refer to the Mini-Case Study to answer the following question.│
        └──────────────────────────────────────────────────────────────┘
     24. Of all the warranty claims that will in the end be made on the
         units produced in March, what share had been processed by the end
         of the year?

         1. 75.3 %

         2. 84.1 %

         3. 15.9 %

         4. 96.8 %

         5. 53.1 %
)");
    return {.number = 24, .frame_left = 4, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 5, .right_choice = 2,
            .answer_lines = {rewritten(q, 6, 12)}, .case_study = &mini_case_study()};
}

// 84 / 0.8413 = 99.8, about 100. 84 takes the claims so far for all of
// them, 71 = 84 x 0.8413, 112 = 84 / 0.753 (sd 19), 529 = 84 / 0.1587.
// Claims count units only when no unit brings two, hence the premise.
FlashCard card_25() {
    const Screen q = pieces_from_picture(3, R"(
        ┌───────────────────────────────────────────────────────────────┐
        │ Refer to the Mini-Case Study to answer the following question.│
        └───────────────────────────────────────────────────────────────┘

     25.  If no unit brings more than one warranty claim, how many of the
          units produced in March are likely to bring one in the end?

          1. 84

          2. 71

          3. 112

          4. 100

          5. 529
)");
    return {.number = 25, .frame_left = 4, .frame_right = 76, .frame_bottom = 23,
            .question_screen = q, .choice_count = 5, .right_choice = 4,
            .answer_lines = {rewritten(q, 6, 16)}, .case_study = &mini_case_study()};
}

// A single shaft varies sqrt(5) times as much as an average of five, so
// limits for averages say nothing about single values.
FlashCard card_26() {
    const Screen q = pieces_from_picture(3, R"(
     26.  An X-bar and R chart with subgroups of five is kept on the
          outside diameter of a ground shaft, and the process has been in
          control for many weeks. On a spot check a supervisor measures
          two single shafts taken at random and plots each measurement on
          the X-bar chart as if it were a subgroup average. One point
          falls above the upper control limit and the other inside the
          limits. What does the spot check show?

          1. The process has gone out of control and must be stopped.
          2. The process mean has shifted upward and must be reset.
          3. The shaft above the limit is out of its specification.
          4. Nothing: limits for averages do not apply to single values.
)");
    return {.number = 26, .frame_left = 4, .frame_right = 76, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {rewritten(q, 6, 14)}};
}

// The one-factor model y = mu + tau + e asks that the errors e be
// independent and normal with mean zero and one variance.
FlashCard card_27() {
    const Screen q = pieces_from_picture(4, R"(
     27.  The fundamental assumption of a one-factor analysis of variance,
          whose model adds a treatment effect and an experimental error to
          the grand mean, is that the experimental errors are:

               1. equal in number for every treatment
               2. small compared with the treatment effects
               3. independent and normal, with mean zero and equal variance
               4. known in advance from earlier experiments
)");
    return {.number = 27, .frame_left = 4, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {rewritten(q, 16, 10)}};
}

// A two-sided test of a difference: H0 mu(A) = mu(B) against the
// alternative that they differ (choice 4). Choices 2 and 3 are
// one-sided alternatives.
FlashCard card_28() {
    const Screen q = pieces_from_picture(4, R"(
     28.  Two vendors, A and B, supply the same ball bearing. A buyer wants
          to know whether the mean life of the bearings differs between
          them. He tests a random sample of 25 bearings from each vendor,
          finds the mean life of each sample, and plans a two-sided t test
          of the difference at the 5 % level of significance. He has no
          reason to expect either vendor's bearings to outlast the other's,
          and he will act only if the data show a real difference. Writing
          mu(A) and mu(B) for the mean lives of all the bearings that
          vendors A and B supply, what is the null hypothesis of his test?
               1. mu(A) = mu(B)
               2. mu(A) > mu(B)
               3. mu(A) < mu(B)
               4. mu(A) is not equal to mu(B)
)");
    return {.number = 28, .frame_left = 3, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {rewritten(q, 16, 13)}, .reveal_row = 17};
}

// Every later step of certification (surveys, lot data, audits) is
// judged against requirements that both sides understand alike.
FlashCard card_29() {
    const Screen q = pieces_from_picture(4, R"(
     29.  The most important step in certifying a vendor is to:

               1. inspect every lot the vendor ships for six months

               2. agree with the vendor on clear and complete requirements

               3. visit the vendor's plant and read its quality manual

               4. make the vendor use the buyer's own sampling plans
)");
    return {.number = 29, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {rewritten(q, 16, 8)}};
}

// Repeats estimate the experimental error (A) and cut the variance of
// the effect estimates (B); drifting variables are dealt with by
// randomising or blocking, not by repeats (C).
FlashCard card_30() {
    const Screen q = pieces_from_picture(4, R"(
     30.  Replicating an experiment, that is, running each treatment
          combination more than once, serves which of these purposes?

          A. It gives an estimate of the experimental error.
          B. It makes the estimates of the effects more precise.
          C. It removes the effects of variables that drift over time.

               1. A only
               2. A and B only
               3. B and C only
               4. A, B and C
)");
    return {.number = 30, .frame_left = 4, .frame_right = 77, .frame_bottom = 23,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {rewritten(q, 16, 12)}};
}

// Pooled share defective 36 / 300 = 0.12, so 12 defective and 88
// acceptable expected per trainee. Chi-square = (36 + 36 + 0) / 12
// + (36 + 36 + 0) / 88 = 6.00 + 0.82 = 6.82 on (2 - 1)(3 - 1) = 2
// degrees of freedom; 5.99 is the 5 % point, so the trainees differ.
// 0.82 counts the acceptable row alone, 7.81 is the 5 % point for 3
// degrees of freedom, 9.21 the 1 % point for 2; every expected count
// is at least 12.
FlashCard card_31() {
    const Screen q = pieces_from_picture(2, R"(
     31.  Three trainee inspectors each took a random sample of 100 units
          from the same lot and classed every unit of it as acceptable or
          defective. Their results were:
          ┌───────────────────────────────────────────────────────────┐
          │             Trainee A   Trainee B    Trainee C      Total │
          │                                                           │
          │Acceptable         94          82           88         264 │
          │                                                           │
          │Defective           6          18           12          36 │
          │                   __          __           __          __ │
          │Total             100         100          100         300 │
          └───────────────────────────────────────────────────────────┘
           Test at the 5 % level whether the three trainees class the units
           alike, that is, whether the share found defective depends on the
           trainee. Which of these statements is right?
           1. Chi-square is 0.82 on 2 degrees of freedom: the three agree.
           2. Chi-square is 6.82, below 7.81, the critical value for 3
              degrees of freedom: the trainees do not differ significantly.
           3. Chi-square cannot be used, as some expected cell counts are
              fewer than five.
           4. Differ: 6.82 > 5.99
           5. Agree: 6.82 < 9.21
)");
    return {.number = 31, .frame_left = 4, .frame_right = 77, .frame_top = 1, .frame_bottom = 25,
            .question_screen = q, .choice_count = 5, .right_choice = 4,
            .answer_lines = {rewritten(q, 6, 22)}, .reveal_x = 35, .reveal_row = 21};
}

// Mean 500 / 10 = 50; squared deviations 0 4 9 9 4 1 1 4 4 0 sum to 36;
// s = sqrt(36 / 9) = 2; 50 +/- 3 x 2 = 44 to 56. 48.1 to 51.9 is
// 50 +/- 3 x 2 / sqrt(10) (limits for averages), 47 to 53 the
// observed range, 46 to 54 two sigma.
FlashCard card_32() {
    const Screen q = pieces_from_picture(3, R"(
     32.  A process in statistical control gave the following ten
          measurements of a shaft diameter, in thousandths of an inch
          above the nominal size, taken one at a time at random:

             ┌─────────────────────────────────────────────────┐
             │ 50,  48,  53,  47,  52,  49,  51,  48,  52,  50 │
             └─────────────────────────────────────────────────┘

          The output is normally distributed. Between what limits will
          very nearly all of its individual values fall, that is, what are
          the limits of its process capability?

          1. 44 to 56
          2. 48.1 to 51.9
          3. 47 to 53
          4. 46 to 54
)");
    return {.number = 32, .frame_left = 4, .frame_right = 76,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {rewritten(q, 6, 15)}};
}

// A control chart tells assignable causes from chance variation; it
// does not judge single parts, set specifications or replace inspection.
FlashCard card_33() {
    const Screen q = pieces_from_picture(4, R"(
      33.  The main use of a control chart is to:

           1. detect assignable causes of variation so they can be removed
           2. decide whether each part meets its specification
           3. set the specification limits of a new product from the
              natural spread of its process
           4. take the place of final inspection
)");
    return {.number = 33, .frame_left = 4, .frame_right = 76,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {rewritten(q, 6, 6)}};
}

// "Poor" is no limit of acceptance (A) and no method or gauge is named
// (B): the instruction breaks both.
FlashCard card_34() {
    const Screen q = pieces_from_picture(3, R"(
   34. An inspection instruction reads: "Check the finish of the casting and
        reject it if the finish is poor." Which of these principles of good
        inspection instructions does it break?

        A. State each characteristic and its limits of acceptance exactly.

        B. Name the method or gauge by which each characteristic is judged.

               1. both A and B
               2. A only
               3. B only
               4. neither A nor B
)");
    return {.number = 34, .frame_left = 2, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {rewritten(q, 16, 11)}};
}

// Data are reported as found; a result that disagrees with the
// expectation is a reason to look for causes, not to discard readings.
FlashCard card_35() {
    const Screen q = pieces_from_picture(3, R"(
    35. The data of a carefully run test do not support the result that the
        engineer in charge expected. The engineer should:

        1. repeat the test until it gives the expected result
        2. leave out the readings that disagree with the expectation
        3. report the data as they are and look into the reasons for them
        4. report the expected result, as the test must have been faulty in
           some way that was not found
)");
    return {.number = 35, .frame_left = 3, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {rewritten(q, 5, 8)}};
}

// The choice rests on the cost of inspecting a unit against the cost of
// a defective that gets through, and on the cost of dealing with the
// defectives found; the design's cost bears on neither.
FlashCard card_36() {
    const Screen q = joined({pieces_from_picture(3, R"(
    36. To choose between sampling inspection and 100 % inspection of a
        product, a quality engineer must know all of these costs to make the
        decision,
)"),
                             {piece(19, 5, YELLOW, SCREEN_BACKGROUND_COLOR, "except ")},
                             pieces_from_picture(7, R"(
        1. the cost of inspecting one unit
        2. the cost of a defective unit that reaches the customer
        3. the cost of repairing or replacing a defective unit that is found
        4. the cost of developing the product's design
)")});
    return {.number = 36, .frame_left = 3, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {rewritten(q, 5, 10)}};
}

// PRE-control draws its lines at the edges of the middle half of the
// tolerance and keeps the process centred between the specification
// limits; it uses no control, warning or sigma limits.
FlashCard card_37() {
    const Screen q = joined({{piece(4, 3, "37."), piece(8, 3, YELLOW, SCREEN_BACKGROUND_COLOR, "PRE-"),
                              piece(12, 3, "control is a technique that keeps a process centred between the:")},
                             pieces_from_picture(5, R"(
       1. 3-sigma control limits

       2. natural process limits

       3. upper and lower warning limits

       4. two-sigma limits of the process

       5. specification limits
)")});
    return {.number = 37, .frame_left = 2, .frame_right = 78,
            .question_screen = q, .choice_count = 5, .right_choice = 5,
            .answer_lines = {rewritten(q, 3, 13)}};
}

// Grading characteristics as critical, major or minor by their
// importance is the classification of characteristics.
FlashCard card_38() {
    const Screen q = pieces_from_picture(3, R"(
   38. The technique that grades the features of a product as critical, major
       or minor according to their importance is called:

       1. value engineering

       2. Pareto analysis

       3. classification of characteristics

       4. process capability analysis
)");
    return {.number = 38, .frame_left = 2, .frame_right = 79,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {rewritten(q, 3, 10)}};
}

// A marginal but conforming material calls for the vendor's corrective
// action (A) and closer watching meanwhile (B); rejecting lots that meet
// the specification (C) is not justified.
FlashCard card_39() {
    const Screen q = pieces_from_picture(3, R"(
   39. The laboratory reports that a purchased material, which has always
       met its specification, has turned marginal: the last three lots only
       just passed. Which of the following actions should be taken?

       A. Tell the vendor at once, with the data, and ask for the causes to
          be found and corrected.

       B. Tighten the receiving inspection of the material until the vendor
          shows that the lots are well within the specification again.

       C. Reject the next lots of the material until the vendor has found
          the cause, even if they meet the specification.

       1. A and B only
       2. A and C only
       3. B and C only
       4. A, B and C
)");
    return {.number = 39, .frame_left = 2, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {rewritten(q, 3, 16)}};
}

// A Material Review Board is apt to settle the disposition of each lot
// and neglect the corrective action that would stop it recurring.
FlashCard card_40() {
    const Screen q = pieces_from_picture(3, R"(
   40. A Material Review Board decides what is to be done with nonconforming
       material: use it as is, rework it, return it or scrap it. The function
       that such a Board tends to neglect is _____________ ______________.

       1. disposition of material

       2. corrective action

       3. engineering approval of deviations

       4. cost accounting of scrap

       5. notification of the customer
)");
    return {.number = 40, .frame_left = 3, .frame_right = 79,
            .question_screen = q, .choice_count = 5, .right_choice = 2,
            .answer_lines = {rewritten(q, 5, 9)}, .reveal_row = 18};
}
}  // namespace

const FlashCardModule& applic2_bank() {
    static const FlashCardModule bank{"1981 Exam Applications",
                                      {card_21(), card_22(), card_23(), card_24(), card_25(), card_26(), card_27(),
                                       card_28(), card_29(), card_30(), card_31(), card_32(), card_33(), card_34(),
                                       card_35(), card_36(), card_37(), card_38(), card_39(), card_40()}};
    return bank;
}
