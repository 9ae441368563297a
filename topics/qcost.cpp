// The qcost bank: nine questions on the cost of quality.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it, and column 1 of the screen is the first character
// of the source line. Frames are added as pieces of their own, so the
// pictures hold only the text inside them; yellow words are written as
// pieces of their own. The ruler above a picture counts the columns.
//
// A cost list line is the cost's name, a blank, dot leaders up to the "$"
// and the amount right-aligned in the seven columns after it; the "$" signs
// of one list stand in one column. Questions 2 and 3 list the costs of the
// same firm: question 3's first year is question 2's month.
#include "qcost.h"

#include <initializer_list>

#include "popwin.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";

// Every explanation opens with the same header on row 3 from column 5.
Screen header() { return {piece(5, 3, HEADER)}; }

// ---------------------------------------------------------------------------
// 1. A base for quality costs (sales, direct labor, units, ...) must follow
// the volume of business, and must not be upset by seasonal sales, by
// mechanization (less direct labor) or by price changes, and management
// must understand it. Choices 1 to 4 are each one of these tests, so the
// right answer is all of them.
TopicQuestion question_1() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    1. In choosing a base (such as sales, direct labor or units produced)
       against which quality costs are measured, what should be considered?
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(), pieces_from_picture(5, R"(
    A sound base must pass all four tests named in choices 1 to 4.
)")});

    return {
        .number = 1,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. The base should rise and fall with the volume of production.",
                    "2. The base should not be distorted by seasonal swings in sales.",
                    "3. The base should not be upset by mechanization or price changes.",
                    "4. The base should be one that management knows and understands.", "5. All of the above."},
        .choice_count = 5,
        .right_choice = 5,
        .question_item_label = "Question #1",
        .menu_x = BOX_CENTERED,
        .menu_y = 13,
    };
}

// ---------------------------------------------------------------------------
// 2. March at Halvern Castings, by category:
//   prevention        training 18,000 + process control engineering 31,000 =  49,000
//   appraisal         incoming 26,000 + final test 54,000 + calibration 12,000 = 92,000
//   internal failure  scrap 142,000 + rework 96,000 = 238,000
//   external failure  warranty repairs 94,000
//   failure = 238,000 + 94,000 = 332,000; all eight = 473,000
// Wrong: internal failure only 238,000; all eight 473,000; prevention and
// appraisal 141,000; failure and appraisal 332,000 + 92,000 = 424,000.
TopicQuestion question_2() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 1, 79, 24), pieces_from_picture(2, R"(
    2. The Halvern Castings Company reported these quality costs for the
       month of March:
               Quality training ....................$ 18,000
               Incoming inspection .................$ 26,000
               Scrap ...............................$142,000
               Final test ..........................$ 54,000
               Rework ..............................$ 96,000
               Process control engineering .........$ 31,000
               Warranty repairs ....................$ 94,000
               Calibration of gages ................$ 12,000

       What was the total failure cost for the month?
)")});

    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen explanation = joined({double_frame(3, 2, 79, 24), header(), pieces_from_picture(6, R"(
    Only the failure costs count, internal and external: $332,000 in all.

       Scrap (internal) ...................$142,000
       Rework (internal) ..................$ 96,000
       Warranty repairs (external) ........$ 94,000
)")});

    return {
        .number = 2,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. $238,000", "2. $473,000", "3. $141,000", "4. $424,000", "5. $332,000"},
        .choice_count = 5,
        .right_choice = 5,
        .question_item_label = "Question #2",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 3. The first year is question 2's March, 473,000 in all (failure
// 332,000). The second year:
//   30 + 28 + 120 + 58 + 24 + 38 + 80 + 44 + 56 + 14 = 492 thousand
//   failure 120,000 + 80,000 + 56,000 = 256,000, down 76,000 (23 %)
//   prevention 49,000 -> 30 + 24 + 38 + 44 = 136,000
//   rise in quality costs (492,000 - 473,000) / 473,000 = 4.02 % -> 4.0 %
//   per sales dollar 492 / (473 x 1.20) = 0.867: 13 % less
// Quality costs rose a fifth as fast as sales while the failures fell and
// the money went into prevention: a good improvement. Wrong: the total
// rose, but far less than sales (1, 5); the failures fell (2); more
// prevention is the shift wanted (4).
TopicQuestion question_3() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = pieces_from_picture(1, R"(
    3. After a year of quality improvement, the Halvern Castings Company
       sets its quality costs for March beside those of the year before:
                                      1st Year   2nd Year
       Quality training ..............$ 18,000...$ 30,000
       Incoming inspection ...........$ 26,000...$ 28,000
       Scrap .........................$142,000...$120,000
       Final test ....................$ 54,000...$ 58,000
       Supplier quality surveys .................$ 24,000
       Quality improvement projects .............$ 38,000
       Rework ........................$ 96,000...$ 80,000
       Process control engineering ...$ 31,000...$ 44,000
       Warranty repairs ..............$ 94,000...$ 56,000
       Calibration of gages ..........$ 12,000...$ 14,000
      *Sales were 20% higher than in March of the year before. How do you
       judge the year of quality improvement?
)");

    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen explanation = joined({header(), pieces_from_picture(5, R"(
    1st year: total quality costs $473,000, of them failure costs $332,000
    2nd year: total quality costs $492,000, of them failure costs $256,000

       Rise in quality costs = (492,000 - 473,000) / 473,000 = 4.0%

           Rise in sales     = 20%: quality cost per sales dollar fell 13%
)")});

    return {
        .number = 3,
        .question_screen = question,
        .explanation_screen = explanation,
        .explanation_sound = sound_rise,
        .choices = {"1. None: the total quality costs went up.", "2. Poor: failures rose faster than sales.",
                    "3. Good improvement.", "4. Poor: more is now spent on prevention.",
                    "5. None: the costs kept pace with the sales."},
        .choice_count = 5,
        .right_choice = 3,
        .question_item_label = "Question #3",
        .menu_x = BOX_CENTERED,
        .menu_y = 16,
    };
}

// ---------------------------------------------------------------------------
// 4. Fewer defects mean less scrap, rework and warranty work: the failure
// costs fall. Prevention (and training, vendor surveys, both prevention)
// is what rose; appraisal follows the inspection plan, not the number of
// defects found.
TopicQuestion question_4() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    4. A plant spends more on prevention, and as a result it makes fewer
       defective parts. The costs that fall as a direct result of making
       fewer defects are the
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(), pieces_from_picture(5, R"(
    Fewer defects, less scrap, rework and warranty work: lower failure costs.
)")});

    return {
        .number = 4,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. prevention costs", "2. appraisal costs", "3. training costs", "4. failure costs",
                    "5. vendor survey costs"},
        .choice_count = 5,
        .right_choice = 4,
        .question_item_label = "Question #4",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 5. Analysis examines each cost element against the others and the
// total. Collecting (1), reporting (2) and charging departments (5) are
// other steps of a quality cost program; cutting every element to its
// least (3) is no analysis, and wrong besides: prevention should grow.
TopicQuestion question_5() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
     5. The analysis of quality costs consists of efforts to
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(), pieces_from_picture(5, R"(
    Analysis sets each cost element against the other elements and the total.
)")});

    return {
        .number = 5,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. collect the cost of each quality activity from every department",
                    "2. report the total of the quality costs to management every month",
                    "3. cut every cost element to the lowest amount that could be spent on it",
                    "4. examine each cost element in relation to other elements / total",
                    "5. charge each department with the quality costs that arise in its work"},
        .choice_count = 5,
        .right_choice = 4,
        .question_item_label = "Question #5",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 6. Quality costs: engineering 96,000 (prevention), receiving inspection
// 72,000 and product audits 44,000 (appraisal), scrap and rework 188,000
// and customer returns 84,000 (failure):
//   96 + 72 + 188 + 84 + 44 = 484 thousand
// Storing surplus stock, 58,000, is no quality cost. Wrong: all six,
// 542,000; failure only, 188,000 + 84,000 = 272,000; without the quality
// engineering, 484,000 - 96,000 = 388,000.
TopicQuestion question_6() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
     6. The accounts of a plant show the following costs for one quarter of
        the year:

        Quality engineering ...................$ 96,000
        Receiving inspection ..................$ 72,000
        Storage of surplus stock ..............$ 58,000
        Scrap and rework ......................$188,000
        Customer returns ......................$ 84,000
        Product audits ........................$ 44,000

        What were the total quality costs for the quarter?
)")});

    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    //     Storage of the plant's surplus stock is not a quality cost; total $484,000
    Screen explanation = joined({double_frame(2, 2, 79, 24), header(),
                                 {piece(5, 5, "Storage of the plant's "),
                                  piece(28, 5, YELLOW, SCREEN_BACKGROUND_COLOR, "surplus "),
                                  piece(36, 5, "stock is "),
                                  piece(45, 5, YELLOW, SCREEN_BACKGROUND_COLOR, "not "),
                                  piece(49, 5, "a quality cost; total $484,000")}});

    return {
        .number = 6,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. $542,000", "2. $484,000", "3. $272,000", "4. $388,000"},
        .choice_count = 4,
        .right_choice = 2,
        .question_item_label = "Question #6",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 7. Standards for quality costs are historical (the firm's own past),
// engineered (from studies of the work) or market-based: what other firms
// spend. Profit goals set budgets, not cost standards of any of the three.
TopicQuestion question_7() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    7. Market-based standards for quality costs are guided by
)")});

    Screen explanation = joined({double_frame(3, 2, 78, 24), header(), pieces_from_picture(5, R"(
    Market-based standards are set from what other firms spend on quality.
    Historical ones rest on past spending, engineered ones on work studies.
)")});

    return {
        .number = 7,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. what others spend", "2. the plant's past spending", "3. engineered work standards",
                    "4. management's profit goals"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "Question #7",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 8. Writing inspection and test instructions is quality planning, done
// before any product is made or checked: a prevention cost. Appraisal is
// the inspecting and testing itself; failure costs follow defects.
TopicQuestion question_8() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    8. The cost of writing the instructions and procedures that inspectors
       and testers follow is counted among the
)")});

    Screen explanation = joined({double_frame(3, 2, 78, 24), header(), pieces_from_picture(5, R"(
    Writing inspection and test instructions is part of quality planning,
    done before any product is checked: it is a prevention cost.
)")});

    return {
        .number = 8,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. prevention costs", "2. appraisal costs", "3. internal failure costs",
                    "4. external failure costs"},
        .choice_count = 4,
        .right_choice = 1,
        .question_item_label = "Question #8",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

// ---------------------------------------------------------------------------
// 9. Training, design review of new products and supplier surveys before
// an order is placed are prevention; laboratory acceptance testing checks
// product already made, an appraisal cost.
TopicQuestion question_9() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 79, 24), pieces_from_picture(3, R"(
    9. Which of the following activities is not normally charged as a
       prevention cost?
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(), pieces_from_picture(5, R"(
    Laboratory acceptance testing checks what was made: an appraisal cost.
)")});

    return {
        .number = 9,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. Training operators and inspectors in quality methods",
                    "2. Design review of a new product before its release",
                    "3. Surveys of a supplier's quality system before an order", "4. Laboratory acceptance testing"},
        .choice_count = 4,
        .right_choice = 4,
        .question_item_label = "Question #9",
        .menu_x = BOX_CENTERED,
        .menu_y = 14,
    };
}

}  // namespace

const TopicModule& qcost_bank() {
    static const TopicModule bank{
        .title = "Cost of Quality",
        .questions = {question_1(), question_2(), question_3(), question_4(), question_5(), question_6(),
                      question_7(), question_8(), question_9()},
    };
    return bank;
}
