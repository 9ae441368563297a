// The qplan bank: five questions on quality planning and management.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it, and column 1 of the screen is the first character
// of the source line. Frames are added as pieces of their own, so the
// pictures hold only the text inside them; a row with a yellow word is
// written as pieces of its own. The ruler above a picture counts the
// columns. Every menu is centred across the screen from row 15.
#include "qplan.h"

#include <initializer_list>

#include "popwin.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";

Screen header() { return {piece(5, 3, HEADER)}; }

ScreenText yellow(int column, int row, std::string_view text) {
    return piece(column, row, YELLOW, SCREEN_BACKGROUND_COLOR, text);
}

// ---------------------------------------------------------------------------
// 1. Certification rests on the vendor knowing what is required: a plant
// visit, the vendor's manual or a first-shipment check judge a vendor
// against requirements it must first be told. Right: familiarize the
// vendor with the quality requirements.
TopicQuestion question_1() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(4, 2, 77, 24), pieces_from_picture(4, R"(
      1.  The most important step in the certification of a vendor is to:
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(), pieces_from_picture(5, R"(
    No vendor can meet requirements it does not know; they must come first.
)")});

    return {
        .number = 1,
        .question_screen = question,
        .explanation_screen = explanation,
        .explanation_sound = sound_rise,
        .choices = {"1. obtain the vendor's quality manual", "2. familiarize vendor with quality requirements",
                    "3. inspect the vendor's first shipment", "4. visit the vendor's plant"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #1",
        .menu_x = BOX_CENTERED,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 2. Grading features as critical, major and minor by the seriousness of
// their failure is the classification of characteristics. Wrong: capability
// analysis measures a process's spread against a tolerance; a stack-up adds
// tolerances of mating parts; acceptance sampling sentences lots (it uses
// the classes, it does not make them).
TopicQuestion question_2() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    2. Grading the features of a product as critical, major or minor, by
       their relative importance to the product's fitness for use, is called:
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(), pieces_from_picture(5, R"(
    Classification of characteristics grades each feature by how serious a
    failure of it would be; the class then sets the inspection it receives.
)")});

    return {
        .number = 2,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. process capability analysis", "2. tolerance stack-up analysis",
                    "3. classification of characteristics", "4. acceptance sampling"},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "Question #2",
        .menu_x = BOX_CENTERED,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 3. A drift is a warning while the lots still conform: tell the vendor,
// with the data, to correct the cause (A), and watch closely at receiving
// until the correction holds (B). Waiting for a rejected lot (C) gives up
// prevention for detection. Right: A and B only.
TopicQuestion question_3() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 78, 24), pieces_from_picture(3, R"(
    3. Receiving inspection finds that a purchased part, still within its
       specification, has been drifting from acceptable toward marginal over
       the last several lots. Which of these actions should be taken?

       A. Tell the vendor at once, with the data, and ask for the cause of
          the drift to be found and corrected.

       B. Watch the part more closely at receiving (more samples, a chart of
          the drifting dimension) until the vendor's correction holds.

       C. Take no action while the lots still meet the specification; act
          only once a lot fails and is rejected.
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(), pieces_from_picture(5, R"(
    A drift is a warning to act on before any lot fails. Show the vendor the
    data and have the cause removed (A); watch closely until it is gone (B).
)")});

    return {
        .number = 3,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. A and B only", "2. A and C only", "3. B and C only", "4. A, B and C"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "Question #3",
        .menu_x = BOX_CENTERED,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 4. A material review board has two functions: disposition (use as is,
// rework, scrap) and corrective action; boards dwell on the first and
// neglect the second. The wrong choices are all dispositions, the very
// rulings the question says the board makes.
TopicQuestion question_4() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
    4. A material review board (MRB) decides whether nonconforming material
       is used as is, reworked or scrapped. Boards are often faulted for
       neglecting the _____________ ______________ function.
)")});

    Screen explanation = joined({double_frame(2, 2, 78, 24), header(), pieces_from_picture(5, R"(
    An MRB has two functions, and boards tend to neglect the second one:

               1. Disposition: use as is, rework or scrap the material.

               2. Corrective action: remove the cause so it does not recur.

    See Dorek and Palto, "Quality Planning & Analysis", pages 462-464.
)")});

    return {
        .number = 4,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. disposition decisions", "2. corrective action", "3. use-as-is approvals",
                    "4. rework instructions", "5. scrap authorization"},
        .choice_count = 5,
        .right_choice = 2,
        .question_item_label = "Question #4",
        .menu_x = BOX_CENTERED,
        .menu_y = 15,
    };
}

// ---------------------------------------------------------------------------
// 5. The food plant sanitation rules require hand washing before work and
// after each absence (B), equipment and utensils designed to be cleanable
// and kept maintained (C), and pests kept out of every area of the plant
// (D). They do not require every lot to be tested by an outside laboratory
// (A): they control the plant, its people and its work. Right: A.
TopicQuestion question_5() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    5. Good manufacturing practice regulations for plants that process food
       set out what a plant must do to keep its food safe. They require all
)"),
                              {piece(8, 5, "of the following"), yellow(25, 5, "except "),
                               piece(32, 5, "one. Which one is not required?")},
                              pieces_from_picture(7, R"(
       A) Every lot of finished food shall be tested by an outside laboratory
          before it is shipped.
       B) Employees shall wash their hands thoroughly before starting work
          and after each absence from the work station.
       C) Equipment and utensils shall be designed and made so that they can
          be adequately cleaned, and shall be properly maintained.
       D) No pests shall be allowed in any area of the plant; effective
          measures shall be taken to keep them out of the processing areas.
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(),
                                 {piece(5, 5, "The regulations require each of B, C and D, but they do"),
                                  yellow(61, 5, "not "), piece(65, 5, "require every")},
                                 pieces_from_picture(6, R"(
    lot to be tested by an outside laboratory before it is shipped (A).
)")});

    return {
        .number = 5,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. A ", "2. B", "3. C", "4. D"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "Question #5",
        .menu_x = BOX_CENTERED,
        .menu_y = 15,
    };
}

}  // namespace

const TopicModule& qplan_bank() {
    static const TopicModule bank{
        .title = "Quality Planning & Management",
        .questions = {question_1(), question_2(), question_3(), question_4(), question_5()},
    };
    return bank;
}
