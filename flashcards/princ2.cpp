// The princ2 bank: exam principle cards 26 to 49.
//
// Each card's picture is its screen as the candidate sees it: line k of the
// picture is screen row first_row + k, and a character in source column c
// stands in screen column c. The right choice is rewritten from the picture,
// so each answer's text is typed once. The frame is drawn from the card's
// sides, so the pictures hold only what lies inside it.
#include "princ2.h"

#include "card_bank.h"

namespace {

// Cards 37 and 38 share the machines' figures, in mm, against a shaft
// specified as 10.00 +/- 0.10 (9.90 to 10.10). Capability is six standard
// deviations, so sigma = capability / 6:
//   machine  average  capability  sigma   spread now     outside      Cp    Cpk
//   101      10.08    0.08        0.0133  10.04-10.12    6.68 %       2.50  0.50
//   102      10.01    0.12        0.0200   9.95-10.07    0.0003 %     1.67  1.50
//   103       9.98    0.18        0.0300   9.89-10.07    0.39 %       1.11  0.89
//   104      10.00    0.24        0.0400   9.88-10.12    1.24 %       0.83  0.83
// Centred, 101 has the smallest spread and the widest margin (Cp 2.50):
// card 37. Left where they run, only 102 keeps its whole spread inside the
// limits (Cpk 1.50); 101 makes 6.7 % oversize shafts, which only rework
// could save: card 38.

// 26. The Poisson term P(x) = u^x e^-u / x!, x = 0, 1, 2, ..., u the mean. The drawn term keeps
// its pieces where they stand: the factorial sign on row 6, the x of x! on row 7.
FlashCard card_26() {
    const Screen q = pieces_from_picture(3, R"(
                                   x    -u
                                 u  . e
     26.  The probability P(x) = --------- belongs to which distribution?
                                      !
                                    x

          1.  Poisson
          2.  binomial
          3.  hypergeometric
          4.  normal)");
    return {.number = 26, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 9)}};
}

// 27. Every combination of the levels of both factors (3 x 4 = 12) is a full factorial. A Latin
// square needs three factors at equal levels, a nested design does not cross the factors, a
// fractional factorial runs only a part of the combinations.
FlashCard card_27() {
    const Screen q = pieces_from_picture(3, R"(
     27.  An experiment on two factors, temperature at three levels and
          pressure at four, runs every one of the 12 combinations of their
          levels, in random order. Such a design is called a

          1.  Latin square design
          2.  nested (hierarchical) design
          3.  full factorial design
          4.  fractional factorial design)");
    return {.number = 27, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 9)}};
}

// 28. A Bernoulli trial has two outcomes; n + 1 is the number of values the count of successes
// in n trials can take; any number of outcomes is the multinomial.
FlashCard card_28() {
    const Screen q = pieces_from_picture(3, R"(
     28.  A binomial experiment is a series of independent trials. Each
          single trial of it can end in how many different outcomes?

          1.  any number, as long as their probabilities add up to one
          2.  exactly two, often called success and failure
          3.  n + 1, where n is the number of trials in the series)");
    return {.number = 28, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 3, .right_choice = 2,
            .answer_lines = {marked(q, 5, 7)}};
}

// 29. Under rectifying inspection the AOQ rises with incoming quality, then falls as more lots
// are screened; its maximum is the AOQL. The rewrite stands one column right of the shown
// choice: three blanks from column 3, the mark in 6-8, the choice from column 9.
FlashCard card_29() {
    const Screen q = pieces_from_picture(3, R"(
   29. When rejected lots are screened 100%, the maximum of the average
       outgoing quality over all levels of incoming quality is the

       1. acceptable quality level (AQL)
       2. lot tolerance percent defective (LTPD)
       3. average outgoing quality limit (AOQL)
       4. average total inspection (ATI))");
    return {.number = 29, .frame_left = 2, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {answer_row(3, 8, "   ==>3. average outgoing quality limit (AOQL)")}};
}

// 30. Design, production and suppliers create the quality characteristics; inspection only
// finds out whether they are there. Left side in column 3, every text column one less.
FlashCard card_30() {
    const Screen q = pieces_from_picture(3, R"(
    30.  Which of these creates none of the quality characteristics of a
         product, but only finds out whether they are present?

         1.  the design engineers who write its specifications
         2.  the final inspection department
         3.  the production workers and machines that make it
         4.  the suppliers of its purchased parts and materials)");
    return {.number = 30, .frame_left = 3, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 4, 7)}};
}

// 31. For the same OC curve a variables plan needs the smaller sample: each measurement carries
// more information than a pass-fail result. This holds with the standard deviation unknown too.
// Choice 4 is short so that the reveal box (columns 30-51 from row 15) leaves it in view.
FlashCard card_31() {
    const Screen q = pieces_from_picture(3, R"(
     31.  A variables sampling plan and an attributes sampling plan are
          designed to give the same protection (nearly the same OC curve).
          Compared with the attributes plan, the variables plan needs

          1.  a sample of the same size

          2.  a larger sample, since it must also estimate the standard
              deviation of the measured characteristic

          3.  a smaller sample, since a measurement tells more about a unit
              than a go or no-go judgement of it does

          4.  the whole lot)");
    return {.number = 31, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 12), rewritten(q, 5, 13)}};
}

// 32. Quality control is a company-wide system of planned activities, not a department, a toolkit
// or a campaign.
FlashCard card_32() {
    const Screen q = pieces_from_picture(3, R"(
     32.  A quality-control program, as it should be set up, is

          1.  the work of the inspection department alone

          2.  a set of statistical techniques used on the shop floor

          3.  a one-time campaign to reduce defects

          4.  a company-wide system of planned activities, in which every
              department shares, to assure the quality of the product)");
    return {.number = 32, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 11), rewritten(q, 5, 12)}};
}

// 33. The 1963 ruling made the maker strictly liable in tort to anyone its defective product
// injures, with or without a contract between them: privity of contract no longer bars the suit.
// Strict liability is what the ruling brought in; implied warranties and the duty to warn stand.
FlashCard card_33() {
    const Screen q = pieces_from_picture(3, R"(
     33.  A man was hurt by a power tool that his wife had bought from a
          retailer and given to him, so that he had made no contract with
          its maker. In 1963, in Hollbeck vs Yuba Power Products Inc., the
          court held the maker strictly liable in tort: a maker who puts a
          product on the market is liable when a defect in it injures
          someone using it as intended. Which concept did this ruling do
          most to phase out?

          1.  strict liability in tort
          2.  the implied warranty of merchantability
          3.  privity of contract
          4.  the maker's duty to warn users of hazards)");
    return {.number = 33, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 13)}};
}

// 34. Identification, segregation and control of material at every stage keep the wrong or the
// rejected product from being shipped; the other provisions act on it only from afar.
FlashCard card_34() {
    const Screen q = pieces_from_picture(3, R"(
     34.  Product integrity means that what a plant ships is the very
          product that it made, inspected and accepted, with nothing
          mixed up, substituted or damaged on its way from receiving to
          shipping. Which provision of a quality system guards product
          integrity most directly?

          1.  a yearly review of the quality manual
          2.  a report of quality costs to management
          3.  identification and control of material at every stage, with
              nonconforming material marked and kept apart
          4.  a training program for new inspectors)");
    return {.number = 34, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 11), rewritten(q, 5, 12)}};
}

// 35. Supplier surveillance gives confidence that conforming product will come consistently, so
// that incoming inspection can be cut.
FlashCard card_35() {
    const Screen q = pieces_from_picture(3, R"(
     35.  A purchaser watches (surveys and audits) the quality system of a
          supplier chiefly in order to

          1.  find out the supplier's costs and profit margins
          2.  take over the supplier's final inspection
          3.  justify moving its orders to another supplier
          4.  be assured that the supplier can and will deliver conforming
              product consistently, with less need for incoming inspection)");
    return {.number = 35, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 9), rewritten(q, 5, 10)}};
}

// 36. The first piece off a new setup is checked to prove the setup before the run; one piece
// says nothing of capability or of a lot.
FlashCard card_36() {
    const Screen q = pieces_from_picture(3, R"(
     36.  The purpose of first-piece inspection is to

          1.  confirm that the setup is right before the run begins
          2.  estimate the capability of the process
          3.  accept or reject the whole lot
          4.  rate the skill of the machine operator)");
    return {.number = 36, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 5)}};
}

// 37. With the averages free to be set, each machine can be centred at 10.00, and the smallest
// spread wins: 101 (0.08 of the 0.20 tolerance, Cp 2.50). See the figures above make_bank.
FlashCard card_37() {
    const Screen q = pieces_from_picture(3, R"(
     37.  Four machines can each turn a shaft whose diameter is specified
          as 10.00 +/- 0.10 mm. Trial runs gave these results, in mm:
                  ┌────────────────────────────────────────┐
                  │                       _                │
                  │  Machine              X     Capability │
                  │________________________________________│
                  │    101              10.08      0.08    │
                  │    102              10.01      0.12    │
                  │    103               9.98      0.18    │
                  │    104              10.00      0.24    │
                  └────────────────────────────────────────┘
          Capability is the spread of a machine's output: six standard
          deviations. If each machine's average can be set anywhere by
          adjustment, which machine is the best choice for the job?

          1.  Machine 101
          2.  Machine 102
          3.  Machine 103
          4.  Machine 104)");
    return {.number = 37, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 18)}, .reveal_row = 18, .continue_row = 19};
}

// 38. With the averages fixed where they run, only 102 keeps its whole spread (9.95 to 10.07)
// inside 9.90 to 10.10; 101's oversize shafts could only be saved by rework, which is ruled out.
FlashCard card_38() {
    const Screen q = pieces_from_picture(3, R"(
     38.  Four machines can each turn a shaft whose diameter is specified
          as 10.00 +/- 0.10 mm. Trial runs gave these results, in mm:
               ┌──────────────────────────────────────────┐
               │                       _                  │
               │  Machine              x     Capability   │
               │------------------------------------------│
               │    101              10.08      0.08      │
               │    102              10.01      0.12      │
               │    103               9.98      0.18      │
               │    104              10.00      0.24      │
               └──────────────────────────────────────────┘
          Capability is the spread of a machine's output: six standard
          deviations. If the averages cannot be shifted and no shaft out of
          specification can be reworked, which machine is the best choice?

          1.  Machine 101
          2.  Machine 102
          3.  Machine 103
          4.  Machine 104)");
    return {.number = 38, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 19)}, .reveal_row = 19, .continue_row = 21};
}

// 39. Incoming material is accepted or rejected against the purchase requirements.
FlashCard card_39() {
    const Screen q = pieces_from_picture(3, R"(
     39.  Inspection of incoming material should be based chiefly on

          1.  the price paid for the material
          2.  the requirements of the purchase order and its specifications
          3.  the judgement of the receiving clerk
          4.  the size of the delivery alone)");
    return {.number = 39, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 6)}};
}

// 40. The quality function: all the activities by which fitness for use is achieved, wherever
// in the company they are done; not one department, and not inspection alone.
FlashCard card_40() {
    const Screen q = pieces_from_picture(3, R"(
     40.  The quality function of a company is best described as

          1.  the quality department, which alone answers for the quality
              of every product that the company makes and ships

          2.  all the activities by which the company attains fitness for
              use of its products, in whichever department they are done

          3.  the inspection and testing of products, to keep defective
              units from reaching the customer)");
    return {.number = 40, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 3, .right_choice = 2,
            .answer_lines = {marked(q, 5, 8), rewritten(q, 5, 9)}};
}

// 41. Written procedures make the work uniform from one time and one person to the next; they
// replace neither training nor supervision and guarantee nothing.
FlashCard card_41() {
    const Screen q = pieces_from_picture(3, R"(
     41.  The chief benefit of written procedures is that they

          1.  make the training of new workers unnecessary
          2.  remove the need for supervision
          3.  let a job be done the same way each time, whoever does it
          4.  guarantee that the product is free of defects)");
    return {.number = 41, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 7)}};
}

// 42. With no safety, function or legal issue at stake the decision is management's to make:
// the engineer records the advice and its reasons and abides by the decision. One blank after
// the number and each digit; the first rewritten line has two blanks before the mark.
FlashCard card_42() {
    const Screen q = pieces_from_picture(3, R"(
     42. A quality engineer recommends scrapping a lot for a defect that
         affects appearance only, not safety, function or any law. When
         management overrules this and ships the lot, the engineer should

         1. hold the shipment back until management changes its mind
         2. tell the customer about the defect, without first telling
            management
         3. put the recommendation and its reasons on record, and then
            accept the decision of management
         4. resign, since the engineer's authority over quality has been
            overruled)");
    return {.number = 42, .frame_left = 4, .frame_right = 78,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 10), rewritten(q, 5, 11)}};
}

// 43. A policy states intent and commitment; inspection steps for each part belong in procedures
// and instructions. Bottom side on row 25.
FlashCard card_43() {
    const Screen q = pieces_from_picture(3, R"(
     43.  A company's quality policy should state each of the following
          EXCEPT

          1.  the company's commitment to the quality of its products

          2.  the level of quality that the company means to offer its
              customers, in terms of fitness for use and of how it stands
              against the competition

          3.  the detailed inspection steps for each part it makes

          4.  that it applies to every department of the company)");
    return {.number = 43, .frame_left = 4, .frame_right = 77, .frame_bottom = 25,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 12)}};
}

// 44. A calibration is only as good as its standard: of known accuracy (better than the
// instrument's) and traceable to national standards.
FlashCard card_44() {
    const Screen q = pieces_from_picture(3, R"(
     44.  When a measuring instrument is calibrated, the most important
          requirement is that the standard it is compared with be

          1.  brand new
          2.  of the same make as the instrument
          3.  of known accuracy, traceable to national standards
          4.  kept in the same room as the instrument)");
    return {.number = 44, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 3,
            .answer_lines = {marked(q, 5, 8)}};
}

// 45. A negative specification states what must be absent: filth, foreign matter, harmful
// organisms.
FlashCard card_45() {
    const Screen q = pieces_from_picture(3, R"(
     45.  A specification for a food product may be written as a negative
          specification. Such a specification

          1.  sets only a lower limit on each characteristic

          2.  states what the product must be free of, such as filth,
              foreign matter or harmful organisms

          3.  has been rejected by the inspecting agency

          4.  is written by the buyer instead of the producer)");
    return {.number = 45, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 2,
            .answer_lines = {marked(q, 5, 8), rewritten(q, 5, 9)}};
}

// 46. Tests should tell how the product will behave in service, so they put it under the
// conditions of use; overstress far beyond use fails good units and proves nothing of use.
FlashCard card_46() {
    const Screen q = pieces_from_picture(3, R"(
     46.  Tests of a product should be designed to

          1.  pass as many units as possible

          2.  use the cheapest test equipment there is

          3.  show how the product will perform in use, by putting it under
              the conditions and stresses it will meet in service

          4.  be as severe as can be, far beyond any use it will see, so
              that every unit that passes is sure never to fail

          5.  be run by the designer of the product alone)");
    return {.number = 46, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 3,
            .answer_lines = {marked(q, 5, 9), rewritten(q, 5, 10)}, .reveal_row = 17};
}

// 47. Holographic interferometry: the hologram of a part compared with the part under load shows
// fringes where the surface moves, revealing voids, debonds and cracks. Hardness, spark
// spectroscopy, resistance and cycle times use other means.
FlashCard card_47() {
    const Screen q = pieces_from_picture(3, R"(
     47.  In quality engineering, holography (recording an object in a
          three-dimensional image by laser light) is used for

          1.  testing the hardness of metals

          2.  finding the chemical make-up of an alloy from the spectrum of
              the light it gives off when sparked

          3.  measuring the electrical resistance of wires and of the
              joints between them

          4.  nondestructive testing: holographic interferometry shows the
              tiny movements of a loaded surface that reveal hidden flaws

          5.  timing the cycles of a machine)");
    return {.number = 47, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 5, .right_choice = 4,
            .answer_lines = {marked(q, 5, 14), rewritten(q, 5, 15)}, .reveal_row = 19};
}

// 48. A test that destroys the unit cannot be applied to every unit: nothing would be left to
// ship. Gauging, critical characteristics and labels are all checked 100%.
FlashCard card_48() {
    const Screen q = pieces_from_picture(3, R"(
     48.  Full (100%) inspection can be used for each of the following
          characteristics EXCEPT

          1.  a diameter that is checked with a go/no-go gauge

          2.  a critical characteristic, whose defect could endanger the
              user

          3.  the presence of a label on every package

          4.  a characteristic that can be tested only by destroying the
              unit, such as the bursting pressure of a container)");
    return {.number = 48, .frame_left = 4, .frame_right = 77,
            .question_screen = q, .choice_count = 4, .right_choice = 4,
            .answer_lines = {marked(q, 5, 13), rewritten(q, 5, 14)}};
}

// 49. H, in oersteds or amperes per metre, is the magnetizing force; flux is in webers,
// permeability is B / H, reluctance the magnetic circuit's opposition to flux.
FlashCard card_49() {
    const Screen q = pieces_from_picture(3, R"(
     49.  Magnetic field strength (H) is also known as

          1.  magnetizing force
          2.  magnetic flux
          3.  permeability
          4.  reluctance)");
    return {.number = 49, .frame_left = 4, .frame_right = 76,
            .question_screen = q, .choice_count = 4, .right_choice = 1,
            .answer_lines = {marked(q, 5, 5)}};
}

FlashCardModule make_bank() {
    return {"1981 Exam Principles",
            {card_26(), card_27(), card_28(), card_29(), card_30(), card_31(), card_32(), card_33(), card_34(),
             card_35(), card_36(), card_37(), card_38(), card_39(), card_40(), card_41(), card_42(), card_43(),
             card_44(), card_45(), card_46(), card_47(), card_48(), card_49()}};
}

}  // namespace

const FlashCardModule& princ2_bank() {
    static const FlashCardModule bank = make_bank();
    return bank;
}
