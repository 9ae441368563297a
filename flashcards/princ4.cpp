// The princ4 bank: exam principle cards 71 to 90.
//
// Each card's picture is its screen as the candidate sees it: line k of the
// picture is screen row first_row + k, and a character in source column c
// stands in screen column c. The right choice is rewritten from the picture,
// so each answer's text is typed once. The frame is drawn from the card's
// sides (rows 2 to 24 on every card), so the pictures hold only what lies
// inside it.
#include "princ4.h"

#include "card_bank.h"

namespace {

// 71. An audit of a quality system is first of all about the controls that decide whether the
// product meets its requirements; forms, charts and office records are of secondary concern.
FlashCard card_71() {
    const Screen q = pieces_from_picture(3, R"(
     71.  An auditor is drawing up the check list for an audit of a
          supplier's quality system. Which of these provisions should be of
          greatest concern to the auditor?

          1.  the format and numbering of the written procedures
          2.  the organisation chart of the quality department
          3.  the tidiness of the offices next to the inspection area
          4.  the training records of the office staff
          5.  the controls that bear directly on the quality of the product)");
    return {.number = 71, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 5,
            .answer_lines = {marked(q, 5, 11)}};
}

// 72. All three are reasons: practice drifts from the written word, people do not judge their
// own compliance well, and management needs an objective view.
FlashCard card_72() {
    const Screen q = pieces_from_picture(3, R"(
     72.  Why should a company have its actual practice audited against its
          written procedures by someone independent of the work audited?

          A.  Procedures may not be followed as written, or practice may
              have changed without the procedures being revised.

          B.  Those who do the work are not the best judges of whether they
              follow the procedures.

          C.  Management needs an objective view of how its system works.


          1.  A, B and C
          2.  A and B only
          3.  B and C only
          4.  A only)");
    return {.number = 72, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 15)}};
}

// 73. A survey judges a prospective supplier's capability (facilities, quality system) before
// the award; a rating from receiving records (4) judges delivered quality afterwards.
FlashCard card_73() {
    const Screen q = pieces_from_picture(3, R"(
     73.  A vendor quality survey is

          1.  an evaluation, before orders are placed, of a prospective
              supplier's ability to meet the quality requirements

          2.  a sampling inspection of the first lot received from a new
              supplier

          3.  a questionnaire that asks customers how satisfied they are

          4.  a periodic rating of a supplier's delivered quality, computed
              from the receiving inspection records)");
    return {.number = 73, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 5), rewritten(q, 5, 6)}};
}

// 74. Reliability is designed in: once the design is fixed, manufacture, test and service can at
// best keep the reliability it allows.
FlashCard card_74() {
    const Screen q = pieces_from_picture(3, R"(
     74.  A reliability program contributes most when its effort goes into

          1.  design and development
          2.  manufacturing
          3.  final inspection and test
          4.  field service and repair)");
    return {.number = 74, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 5)}};
}

// 75. A preliminary hazard analysis is made early, at the concept stage, to find the hazards of
// a system and their severity while the design can still remove them; an FMEA of every part (3)
// needs a finished design.
FlashCard card_75() {
    const Screen q = pieces_from_picture(3, R"(
     75.  A preliminary hazard analysis is

          1.  an overload test of the first units made

          2.  a statistical study of the accidents reported from the field
              in the first year of sales

          3.  a failure mode and effects analysis of every part of the
              finished design

          4.  an early study, at the concept stage, of a system's hazards)");
    return {.number = 75, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 13)}};
}

// 76. Inherent reliability is the potential of the design, reached with ideal manufacture and
// use; the field figure (2) is the achieved or operational reliability, never higher.
FlashCard card_76() {
    const Screen q = pieces_from_picture(3, R"(
     76.  The inherent reliability of a product is

          1.  the reliability that its design can achieve when the
              product is made and used as intended

          2.  the reliability observed in the field, with the effects of
              handling, misuse and maintenance included

          3.  the reliability shown by the final acceptance tests of the
              factory

          4.  the reliability of its least reliable part)");
    return {.number = 76, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 5), rewritten(q, 5, 6)}};
}

// 77. A prediction estimates a design's reliability from part failure rates and the reliability
// model (series, parallel); a life test (4) demonstrates, it does not predict.
FlashCard card_77() {
    const Screen q = pieces_from_picture(3, R"(
     77.  Reliability prediction is

          1.  a guarantee of the failure rate to be met in the field

          2.  an estimate of the reliability of a design, made from the
              failure rates of its parts and the way they are combined

          3.  the analysis of the failed units that customers return

          4.  the demonstration of a reliability figure by a life test)");
    return {.number = 77, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 7), rewritten(q, 5, 8)}};
}

// 78. Maintainability: the probability of restoring a failed item to its specified condition
// within a given time by the prescribed procedures and resources. 2 is reliability, 3 is
// availability.
FlashCard card_78() {
    const Screen q = pieces_from_picture(3, R"(
     78.  Maintainability is

          1.  the probability that a failed item is restored to a specified
              condition within a given time, by the prescribed procedures

          2.  the probability that an item works without failure for a time

          3.  the fraction of the time that an item is ready for use when it
              is called upon

          4.  the number of maintenance staff needed for each item

          5.  the cost of the spare parts over the life of the item)");
    return {.number = 78, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 5, .right_choice = 1,
            .answer_lines = {marked(q, 5, 5), rewritten(q, 5, 6)}, .reveal_row = 17};
}

// 79. A plan names the reviews and audits, problem reporting and corrective action, and the
// standards to be followed; the program listings are products it controls, not part of it.
FlashCard card_79() {
    const Screen q = pieces_from_picture(3, R"(
     79.  A software quality assurance plan should include all of the
          following EXCEPT

          1.  the reviews and audits to be held
          2.  the procedures for reporting and correcting problems
          3.  the source listings of the programs it covers
          4.  the standards to be followed for documentation and code)");
    return {.number = 79, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 8)}};
}

// 80. Life tests, field and warranty reports and published part failure rates are all sources
// of reliability data.
FlashCard card_80() {
    const Screen q = pieces_from_picture(3, R"(
     80.  Which of these are sources of reliability data?

          A.  life tests in the laboratory
          B.  field service and warranty reports
          C.  published handbooks of part failure rates

          1.  A only
          2.  A and B only
          3.  B and C only
          4.  A, B and C)");
    return {.number = 80, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 12)}};
}

// 81. A count of complaints means little until it is related to the exposure (units sold or in
// service in the period); the other choices count a biased or growing base.
FlashCard card_81() {
    const Screen q = pieces_from_picture(3, R"(
     81.  An index of customer complaints is most useful when it

          1.  relates the number of complaints to a measure of exposure,
              such as the number of units sold in the period

          2.  counts only the complaints that led to a refund

          3.  is the total number of complaints received since the product
              was introduced

          4.  leaves out the complaints that came in by telephone)");
    return {.number = 81, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 5), rewritten(q, 5, 6)}};
}

// 82. The computer's gain is speed on volume: sorting, summarising and reporting in time to act.
// It does not check the data entered, replace inspection or judgement, nor run free. No mark:
// the first rewritten row is six blanks (columns 5-10) and the choice's line unchanged.
FlashCard card_82() {
    const Screen q = pieces_from_picture(3, R"(
     82.  The chief advantage of automated processing of quality data is

          1.  that it removes the need to check the accuracy of the data
              that are entered

          2.  that it makes inspection unnecessary

          3.  that large volumes of data can be sorted, summarised and
              reported quickly, in time for action to be taken

          4.  that it decides which corrective action to take, without the
              need for engineering judgement

          5.  that it costs nothing to run once the programs are written)");
    return {.number = 82, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 3,
            .answer_lines = {rewritten(q, 5, 10), rewritten(q, 5, 11)}, .reveal_row = 18};
}

// 83. n = 10, sum 50.0, sum of squares 270.0; E stands for the summation sign.
//   mean 50.0 / 10 = 5.0; mean x sum = (sum)^2 / n = 2500 / 10 = 250.0
//   adjusted sum of squares = 270.0 - 250.0 = 20.0               (choice 3)
//   1: 250.0 is the term subtracted; 2: 270.0 / 9 = 30.0 takes 'adjusted' for a division by n - 1;
//   4: 270.0 / 10 = 27.0 is the mean square of the raw readings.
// Row 6 holds the squares (columns 16, 48, 57) and the bar over the mean (22), row 9 the bar
// over the X of choice 1.
FlashCard card_83() {
    const Screen q = pieces_from_picture(3, R"(
     83.  A programmable calculator holds n = 10 readings, their sum 50.0
          and the sum of their squares 270.0. The adjusted sum of squares
          ┌───────────────┐               ┌────────────────┐
          │    2     _    │               │    2        2  │
          │  EX   -  X(EX)│ or, the same, │  EX   - (EX) /n│, is therefore
          └───────────────┘               └────────────────┘
              _
          1.  X(EX) = 250.0

          2.  30.0, since the sum of squares is adjusted by dividing it by
              n - 1 = 9

          3.  20.0

          4.  27.0)");
    return {.number = 83, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 15)}, .reveal_row = 18};
}

// 84. Returns are analysed to find the vital few causes (a Pareto analysis) and remove them; cost
// totals, refusals, warranty length and comparisons do not improve the product.
FlashCard card_84() {
    const Screen q = pieces_from_picture(3, R"(
     84.  Data on products that customers return are analysed chiefly to

          1.  find the total cost of the returns

          2.  find the customers who abuse the return policy, so that their
              returns can be refused

          3.  set the length of the warranty, which should end before most
              of the returns occur

          4.  find the few causes behind most returns, and remove them

          5.  show that the returns are no higher than the industry average)");
    return {.number = 84, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 4,
            .answer_lines = {marked(q, 5, 13)}, .reveal_row = 17, .continue_row = 19};
}

// 85. Quality circles pay off slowly, through communication, solved work-area problems and
// morale; a large, immediate cut in scrap costs is not to be expected. Every column one further
// right: the mark in 9-11.
FlashCard card_85() {
    const Screen q = pieces_from_picture(3, R"(
      85.  A company starting a quality circle program may expect all of
           these benefits EXCEPT

           1.  better communication between workers and their supervisors
           2.  an immediate, large cut in scrap and rework costs in the
               first months of the program
           3.  solutions to problems of the work area, found by the people
               who do the work
           4.  higher morale and involvement of the members)");
    return {.number = 85, .frame_left = 5, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 6, 7), rewritten(q, 6, 8)}};
}

// 86. Output rose whatever was done to the lighting: the attention and the sense of taking part
// raised it, not the physical conditions (2), which choice 5 contradicts outright.
FlashCard card_86() {
    const Screen q = pieces_from_picture(3, R"(
     86.  In the Hawthorne studies the output of a group of workers rose
          when their lighting was improved, and rose again when it was
          dimmed. The chief finding of the studies was that

          1.  the attention paid to the workers, and their sense of taking
              part in something that mattered, raised their output

          2.  output depends chiefly on the physical conditions of work,
              such as lighting and rest pauses

          3.  pay is the only lasting motivator

          4.  workers produce most when they are closely supervised and
              kept apart from one another

          5.  output falls whenever the working conditions are changed)");
    return {.number = 86, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 1,
            .answer_lines = {marked(q, 5, 7), rewritten(q, 5, 8)}, .reveal_row = 19, .continue_row = 19};
}

// 87. Training, instructions, gauges and process capability are management's to provide; an
// inadvertent slip of attention is an operator-controllable error.
FlashCard card_87() {
    const Screen q = pieces_from_picture(3, R"(
     87.  Each of these errors is initiated by management EXCEPT

          1.  poor training of the operators
          2.  an operator's slip during a moment of inattention
          3.  work instructions that are unclear
          4.  gauges that are not fit for the measurement
          5.  a process that is not capable of meeting the tolerance)");
    return {.number = 87, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 2,
            .answer_lines = {marked(q, 5, 6)}};
}

// 88. Job enrichment (vertical job loading) comes from Herzberg: responsibility and achievement
// are motivators. Theory X and scientific management favour control and narrow jobs; expectancy
// theory is about effort, reward and valence.
FlashCard card_88() {
    const Screen q = pieces_from_picture(3, R"(
     88.  Job enrichment gives workers more responsibility for planning and
          checking their own work. It rests on

          1.  Vroom's expectancy theory
          2.  McGregor's Theory X
          3.  Herzberg's motivation-hygiene theory
          4.  Taylor's scientific management)");
    return {.number = 88, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 8)}};
}

// 89. Workers do good work when they know what is expected, know how they are doing and can
// regulate the process (self-control); slogans, blame and piece rates do not bring it.
FlashCard card_89() {
    const Screen q = pieces_from_picture(3, R"(
     89.  Research into what moves workers to do work of good quality has
          found that

          1.  slogans and posters, by themselves, bring lasting gains in
              quality

          2.  most defects come from workers who do not care, so that
              exhortation is the chief remedy

          3.  workers do good work when they know what is expected, know
              how well they are doing, and can regulate the process

          4.  pay by the piece raises quality as much as it raises output,
              since workers who are paid for each unit take more care over
              it, even when no unit is inspected)");
    return {.number = 89, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 12), rewritten(q, 5, 13)}, .reveal_row = 18};
}

// 90. Herzberg's motivators: achievement, recognition, the work itself, responsibility,
// advancement. Salary, conditions, policy and supervision are hygiene factors.
FlashCard card_90() {
    const Screen q = pieces_from_picture(3, R"(
     90.  Which of these is a motivator, not a hygiene factor?

          1.  salary
          2.  working conditions
          3.  company policy and administration
          4.  the quality of supervision
          5.  responsibility for one's own work)");
    return {.number = 90, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 5,
            .answer_lines = {marked(q, 5, 9)}};
}

FlashCardModule make_bank() {
    return {"1981 Exam Principles",
            {card_71(), card_72(), card_73(), card_74(), card_75(), card_76(), card_77(), card_78(), card_79(),
             card_80(), card_81(), card_82(), card_83(), card_84(), card_85(), card_86(), card_87(), card_88(),
             card_89(), card_90()}};
}

}  // namespace

const FlashCardModule& princ4_bank() {
    static const FlashCardModule bank = make_bank();
    return bank;
}
