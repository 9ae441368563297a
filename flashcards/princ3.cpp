// The princ3 bank: exam principle cards 50 to 70.
//
// Each picture is the card's screen as the candidate sees it: its first
// line is the row named with it, and a character in source column c stands
// in screen column c. Every frame has its left side in column 4, its top on
// row 2 and its bottom on row 24; it is drawn from the card's fields, so
// the pictures hold only what lies inside it.
#include "princ3.h"

#include "card_bank.h"

namespace {

// In a feature control frame the datum references stand in their order of
// precedence, left to right: primary, secondary, tertiary. C is the third,
// the tertiary datum. A comes first, so 4 is false. The first cell holds
// the position symbol, drawn as "(+)"; the M is the maximum material
// condition modifier of the tolerance.
FlashCard card_50() {
    const Screen q = pieces_from_picture(3, R"(
     50.  This feature control frame is taken from a part drawing:

              ┌────┌─────────┌─────┐─────┐─────┐────┐
              │(+) │  .010   │   M │  A  │  B  │  C │
              └────└─────────└─────┘─────┘─────┘────┘
                |                |
                |->Geometric     |-> Material condition modifier:
                   characteristic:   maximum material condition
                   true position

           In this frame the letter C in the last cell stands for the

           1.  primary datum
           2.  tertiary datum
           3.  secondary datum
           4.  datum that takes precedence over datums A and B)");
    return {.number = 50, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 16)}, .reveal_row = 19, .continue_row = 20};
}

// Station control: quality is checked and acted on at chosen control
// stations along the flow (set-up, running, the end of the operation),
// each with its own checks, standards and decisions. A central chart, a
// central gauge room or a last check before shipping is not that.
FlashCard card_51() {
    const Screen q = pieces_from_picture(3, R"(
     51.  In the control of a manufacturing process, station control is

          1.  the calibration of every gauge at a central metrology station

          2.  one control chart for the whole plant, kept at a central
              station to which every operator sends his readings

          3.  inspection of the product only once, at the shipping station

          4.  checking and acting on quality at chosen steps of the process)");
    return {.number = 51, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 12)}};
}

// A stylus tracer follows the profile of the surface and gives its
// geometry: the average (AA, Ra), the root-mean-square and the peak-to-
// valley height of the roughness. Gloss is an optical property that no
// stylus senses.
FlashCard card_52() {
    const Screen q = pieces_from_picture(3, R"(
     52.  A tracer-type (stylus) surface-finish instrument can measure each
          of these EXCEPT the

          1.  arithmetic average height of the roughness (AA, or Ra)
          2.  gloss of the surface: the share of light that it reflects
          3.  root-mean-square (RMS) height of the roughness
          4.  peak-to-valley height of the roughness)");
    return {.number = 52, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 7)}};
}

// Magnetic particles gather at a leak of the magnetic field, which only a
// ferromagnetic part can carry: carbon and low-alloy steels. Aluminium,
// austenitic stainless steel, copper alloys and titanium are not
// ferromagnetic (dye penetrant or eddy currents serve them).
FlashCard card_53() {
    const Screen q = pieces_from_picture(3, R"(
     53.  Magnetic particle testing finds cracks at or just below the
          surface of parts made of

          1.  carbon and low-alloy steels
          2.  aluminium alloys
          3.  austenitic stainless steels
          4.  copper and brass
          5.  titanium alloys)");
    return {.number = 53, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 5, .right_choice = 1,
            .answer_lines = {marked(q, 5, 6)}};
}

// The studies of inspector accuracy (defects seeded into product whose
// faults were known) found inspectors on routine visual work finding about
// 80 percent of the defects present; 100 percent inspection is so about 80
// percent effective.
FlashCard card_54() {
    const Screen q = pieces_from_picture(3, R"(
     54.  Studies of inspection by people, made on product whose defects
          were known beforehand, found that inspectors on routine visual
          checks find only part of the defects present. About how many of
          them does a typical inspector find?

          1.  about 30 percent
          2.  about 50 percent
          3.  about 80 percent
          4.  practically all of them, 99 percent or more)");
    return {.number = 54, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 10)}};
}

// Terminal-based linearity: the greatest deviation of the calibration
// curve from the straight line through its end points, the lower and upper
// range values. 1 is independent linearity (the line that makes the
// greatest deviation least), 3 hysteresis, 4 repeatability, 5 sensitivity.
FlashCard card_55() {
    const Screen q = pieces_from_picture(3, R"(
     55.  An instrument is calibrated over its span, and its calibration
          curve (the average of its upscale and downscale readings) is
          compared with a straight line. Its terminal-based linearity is

          1.  the greatest deviation of the curve from the straight line
              placed so as to make that greatest deviation least

          2.  the greatest deviation of the curve from the straight line
              through its end points, the readings at the lower and upper
              range values, stated as a percent of the span

          3.  the largest gap between its upscale and downscale readings

          4.  the spread of readings taken again and again at one input,
              approached from the same direction each time

          5.  the change of its output per unit change of its input)");
    return {.number = 55, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 2,
            .answer_lines = {marked(q, 5, 10), rewritten(q, 5, 11), rewritten(q, 5, 12)},
            .reveal_row = 21, .continue_row = 20};
}

// All three are advantages of variables over attributes inspection: a
// smaller sample for the same OC curve, the distance from the limit and
// not only in or out, and the level and spread of the process for finding
// causes. So A, B and C; the other choices leave out a true statement.
FlashCard card_56() {
    const Screen q = pieces_from_picture(3, R"(
     56.  Which of these are advantages of inspection by variables over
          inspection by attributes?

          A.  For the same protection against accepting bad lots, it needs
              a smaller sample.
          B.  Each measurement tells how far a unit lies from its limit,
              not only whether it is in or out.
          C.  The measurements show how the process is centred and how
              widely it spreads, which helps to find and remove causes.


          1.  A, B and C
          2.  A and B only
          3.  B and C only
          4.  A only)");
    return {.number = 56, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 14)}};
}

// Life-cycle cost is the owner's total cost over the product's life:
// purchase, operation, maintenance and disposal, the user's viewpoint.
FlashCard card_57() {
    const Screen q = pieces_from_picture(3, R"(
     57.  Life-cycle costing weighs the cost of a product as seen by

          1.  the maker, who must recover the cost of design and production
          2.  the user, who buys, runs, maintains and disposes of it
          3.  the dealer, who must stock it and service it
          4.  the designer, who must meet the specification at least cost)");
    return {.number = 57, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 6)}};
}

// Top management reads the business through sales and profit, so quality
// cost as a percent of net sales speaks to it most; the labour, unit and
// manufacturing-cost bases serve the shop and middle management.
FlashCard card_58() {
    const Screen q = pieces_from_picture(3, R"(
     58.  Quality costs can be reported against several bases. Which
          index of quality cost as a rule appeals most to top
          management?

          1.  quality cost per direct labour hour
          2.  quality cost per unit of product
          3.  quality cost per dollar of manufacturing cost
          4.  quality cost as a percent of net sales
          5.  quality cost per dollar of direct labour cost)");
    return {.number = 58, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 4,
            .answer_lines = {marked(q, 5, 10)}};
}

// Reviewing the quality requirements of purchase orders before they go out
// keeps defects from arising: a prevention cost (supplier quality
// planning). Appraisal would be checking what arrives.
FlashCard card_59() {
    const Screen q = pieces_from_picture(3, R"(
     59.  Reviewing purchase orders for their quality requirements before
          they go out to the supplier is a quality cost of which segment?

          1.  prevention
          2.  appraisal
          3.  internal failure
          4.  external failure)");
    return {.number = 59, .frame_left = 4, .frame_right = 76,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 6)}};
}

// Failure costs: scrap, rework, warranty repairs. Incoming inspection and
// gauge calibration are appraisal, training is prevention.
FlashCard card_60() {
    const Screen q = pieces_from_picture(3, R"(
     60.  Failure costs include the cost of

          1.  inspecting incoming material
          2.  training the staff in quality methods
          3.  calibrating the gauges used in inspection
          4.  scrap, rework and repairs under warranty)");
    return {.number = 60, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 8)}};
}

// Quality costs rise and fall with the volume of business, so their trend
// is read against a measurement base (net sales, direct labour, units).
// Other companies count their costs differently, the department's budget
// holds only part of the costs, and a head count is no base of volume.
FlashCard card_61() {
    const Screen q = pieces_from_picture(3, R"(
     61.  To judge the trend of a plant's quality costs from one period to
          the next, the costs are best compared against

          1.  the quality costs that other companies in the trade report
          2.  the budget of the quality department alone
          3.  a base of business volume, such as sales or direct labour
          4.  the number of inspectors on the payroll)");
    return {.number = 61, .frame_left = 4, .frame_right = 76,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 8)}};
}

// Sales lost to a poor name are a real failure cost, but no record holds
// them, so they are seldom counted; scrap, rework and warranty repairs are
// the failure costs every system counts.
FlashCard card_62() {
    const Screen q = pieces_from_picture(3, R"(
     62.  Which of these is a real cost of poor quality that is seldom
          counted among the failure costs?

          1.  scrap

          2.  the profit on the sales lost because customers who had
              trouble with the product bought elsewhere

          3.  rework

          4.  repairs under warranty)");
    return {.number = 62, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 8), rewritten(q, 5, 9)}};
}

// Quality costs are measured to find where improvement cuts the total
// most; they set no prices, and blaming departments or building up
// inspection is not their aim.
FlashCard card_63() {
    const Screen q = pieces_from_picture(3, R"(
     63.  The chief aim of a quality cost program is to

          1.  set the selling price of the product
          2.  find out which department is to blame for the defects
          3.  find where quality improvement will cut total costs most
          4.  justify a larger inspection staff)");
    return {.number = 63, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 7)}};
}

// Calibrating and maintaining test and inspection equipment is part of
// evaluating the product: appraisal.
FlashCard card_64() {
    const Screen q = pieces_from_picture(3, R"(
     64.  The cost of calibrating and maintaining the test equipment used to
          check the product belongs to which category of quality cost?

          1.  prevention

          2.  appraisal

          3.  internal failure

          4.  external failure)");
    return {.number = 64, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 8)}};
}

// The balance weighs what inspection and prevention cost against the
// defects they stop. The cost per unit inspected, the scrap and warranty
// costs and the fraction defective are all figures; the goodwill a
// defect costs with the customer has none.
FlashCard card_65() {
    const Screen q = pieces_from_picture(3, R"(
     65.  The cost-balance formula of quality costs weighs the cost of
          inspection and prevention against the cost of the defects they
          stop. Which one defeats it, since no figure can be put on it?

          1.  the goodwill lost with a customer to a defect that gets out
          2.  the cost of inspecting one unit
          3.  the cost of scrapping one defective unit
          4.  the fraction defective of the incoming lots
          5.  the cost of repairing one unit under warranty)");
    return {.number = 65, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 1,
            .answer_lines = {marked(q, 5, 7)}};
}

// External failure costs arise after shipment: warranty charges, returns
// and allowances, which the accounts already record. Scrap and rework are
// internal failure; receiving inspection and inspectors' hours appraisal.
FlashCard card_66() {
    const Screen q = pieces_from_picture(3, R"(
     66.  A plant starting a quality cost program wants figures for its
          external failure costs. Which of its existing records is as a
          rule the best source of them?

          1.  the scrap and rework reports of the shop
          2.  the receiving inspection reports
          3.  the time cards of the inspectors and testers, which show the
              hours spent on each product
          4.  the records of warranty charges, returns and allowances)");
    return {.number = 66, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 11)}};
}

// Quality assurance gives management independent evidence that the
// quality function works as it should, as the financial audit does for the
// accounts.
FlashCard card_67() {
    const Screen q = pieces_from_picture(3, R"(
     67.  Quality assurance gives management evidence that quality is as
          it should be. Which business function is it most like?

          1.  sales
          2.  production control
          3.  financial auditing
          4.  purchasing)");
    return {.number = 67, .frame_left = 4, .frame_right = 76,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 8)}};
}

// A full audit program examines the quality system, the procedures that
// carry it out and the product that results; each alone is only a part.
FlashCard card_68() {
    const Screen q = pieces_from_picture(3, R"(
     68.  A complete program of quality audits examines which of these in
          the area audited?

          1.  the product only
          2.  the procedures only
          3.  the quality system only
          4.  the quality system, the procedures and the product)");
    return {.number = 68, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 9)}};
}

// An audit compares the work with its procedures and specifications
// through the records of inspection, test and calibration; pay records
// say nothing about quality.
FlashCard card_69() {
    const Screen q = pieces_from_picture(3, R"(
     69.  Which of these is not normally used as evidence in a quality
          audit?

          1.  the pay records of the people who work in the audited area

          2.  the records of inspection and test results, to see that the
              required checks were made and their results acted on

          3.  the calibration records of the gauges and test equipment used
              in the audited area

          4.  the written procedures and specifications that govern the
              work being audited)");
    return {.number = 69, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 6)}, .reveal_row = 18, .continue_row = 18};
}

// An auditor must be independent of what he audits and report to a level
// that can act on what he finds; production auditing itself, purchasing
// or the operator is not independent.
FlashCard card_70() {
    const Screen q = pieces_from_picture(3, R"(
     70.  Where in the organisation should the quality audit function be
          placed to do its work best?

          1.  in a group independent of the activities it audits, reporting
              to a level of management that can act on its findings

          2.  in the production department, whose processes it audits and
              which knows them best

          3.  under the purchasing department, since most defects come from
              the suppliers

          4.  with each operator, who audits his own work)");
    return {.number = 70, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 6), rewritten(q, 5, 7)}, .reveal_row = 17};
}

FlashCardModule make_bank() {
    return {"1981 Exam Principles",
            {card_50(), card_51(), card_52(), card_53(), card_54(), card_55(), card_56(),
             card_57(), card_58(), card_59(), card_60(), card_61(), card_62(), card_63(),
             card_64(), card_65(), card_66(), card_67(), card_68(), card_69(), card_70()}};
}

}  // namespace

const FlashCardModule& princ3_bank() {
    static const FlashCardModule bank = make_bank();
    return bank;
}
