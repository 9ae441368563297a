// The qaudit bank: five questions on quality audit.
//
// Each picture is the screen as the candidate sees it: its first line is
// the row named with it, and column 1 of the screen is the first character
// of the source line. Frames and the wrong-answer header are added as
// pieces of their own, so the pictures hold only the text below them. The
// ruler above a picture counts the columns. Every menu starts on row 12
// and numbers all its items, the question and assist items included; no
// text of either screen lies under a menu or its shadow.
#include "qaudit.h"

#include <initializer_list>

#include "popwin.h"

namespace {

constexpr std::string_view HEADER = "You have chosen an incorrect answer. Review the following and try again.";

Screen header(int column) { return {piece(column, 3, HEADER)}; }

// ---------------------------------------------------------------------------
// 1. An audit program starts from management's charter: the policy that
// says why audits are made and with what authority, their objectives, and
// the procedures they follow. Checklists, schedules and auditors are
// chosen to carry the charter out, and a product audit is one of the
// audits it provides for. Right: the charter.
TopicQuestion question_1() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 78, 24), pieces_from_picture(3, R"(
    1. When a company sets up a quality audit program, it should begin with:
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(4), pieces_from_picture(5, R"(
   An audit program begins with a charter that sets out management's policy
   for the audits, their objectives and procedures; all else follows from it.

   See Dorek and Palto, "Quality Planning & Analysis", page 581.
)")});

    return {
        .number = 1,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. a checklist of the characteristics to audit", "2. a schedule of audits for every department",
                    "3. the selection and training of the auditors",
                    "4. a charter of policy, objectives & procedures ",
                    "5. an audit of the finished product in the stores"},
        .choice_count = 5,
        .right_choice = 4,
        .question_item_label = "6. Question 1",
        .assist_item_label = "7. Assist",
        .menu_x = 15,
        .menu_y = 12,
    };
}

// ---------------------------------------------------------------------------
// 2. An audit shows the true state of a program only when it goes on all
// the time, is made more often where trouble is found, and picks its times
// and samples at random, so that nothing is put right for the auditor's
// visit. Fixed, announced dates invite preparation; audits only after a
// complaint or only at start-up are not a continuing check. Right: 5.
TopicQuestion question_2() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
     2. Auditing of a quality program is most effective when it is done on a:
)")});

    Screen explanation = joined({double_frame(3, 2, 78, 24), header(5), pieces_from_picture(5, R"(
    Choice 5 is right: audits that go on all the time, more often where
    trouble shows, and at random, so that no area can prepare for them.
)")});

    return {
        .number = 2,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. fixed annual basis, dates announced in advance, standard procedures",
                    "2. as-needed basis, only after customer complaints, full procedures",
                    "3. fixed monthly basis, all areas on one day, announced procedures",
                    "4. one-time basis, at the start of production, complete procedures",
                    "5. continually specified basis, frequency adjustable, random procedures"},
        .choice_count = 5,
        .right_choice = 5,
        .question_item_label = "6. Question 2",
        .assist_item_label = "7. Assist",
        .menu_x = 4,
        .menu_y = 12,
    };
}

// ---------------------------------------------------------------------------
// 3. One rate that departs from the others shows that something differs,
// not what: the inspector may misread the specification, or be the only
// one reading it right. The cause is found first, by a special
// investigation; retraining, a transfer or no action at all would each
// act before the cause is known. Right: the investigation.
TopicQuestion question_3() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 79, 24), pieces_from_picture(3, R"(
     3. In an inspection performance audit the acceptance rates of eight
        inspectors are compared. All eight inspect the same product, from the
        same process, to the same specification and with the same gauges.
        Seven of them accept between 95% and 97% of the units they inspect;
        the eighth accepts only 84%. Nothing more is yet known. What should
        the inspection supervisor do about the eighth inspector?
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(5), pieces_from_picture(5, R"(
    A departure shows that something differs, not who is at fault: the
    eighth inspector may be the only one reading the specification right.
    A special investigation finds the cause first; any action follows it.
)")});

    return {
        .number = 3,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. retrain the inspector at once so that his results match the others'",
                    "2. take no action, since one inspector's rate proves nothing",
                    "3. initiate a special investigation", "4. reassign the inspector to other work"},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "5. Question 3",
        .assist_item_label = "6. Assist",
        .menu_x = 4,
        .menu_y = 12,
    };
}

// ---------------------------------------------------------------------------
// 4. An audit compares what is done with an established requirement: it
// judges whether procedures are followed, whether the written procedures
// meet the standard the company has adopted, and whether product conforms.
// How a specification applies to a situation it was not written for has no
// requirement to audit against; it takes engineering judgement. Right: 3.
TopicQuestion question_4() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(3, 2, 78, 24), pieces_from_picture(3, R"(
     4. A quality audit compares its findings with established requirements.
        Of the following, a quality audit cannot be used to judge:
)")});

    Screen explanation = joined({double_frame(3, 2, 79, 24), header(5), pieces_from_picture(5, R"(
    An audit compares practice, procedures and product with requirements set
    in advance. A unique situation has none: it takes engineering judgement.
)")});

    return {
        .number = 4,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. whether the written quality procedures are being followed",
                    "2. whether the written procedures meet the quality standard adopted",
                    "3. the application of a specification to a unique situation",
                    "4. whether the finished product conforms to its specification"},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "5. Question 4",
        .assist_item_label = "6. Assist",
        .menu_x = 4,
        .menu_y = 12,
    };
}

// ---------------------------------------------------------------------------
// 5. An auditor must be independent of the work audited: an audit
// inspector who answers to production is judging the output of the people
// who direct him. The inspection supervisor stands outside production;
// the other three are production's own line. Right: 3.
TopicQuestion question_5() {
    //   1         2         3         4         5         6         7
    // 890123456789012345678901234567890123456789012345678901234567890123456789
    Screen question = joined({double_frame(2, 2, 78, 24), pieces_from_picture(3, R"(
    5. Audit inspectors checking production's output should report to the:
)")});

    Screen explanation = joined({double_frame(2, 2, 79, 24), header(4), pieces_from_picture(5, R"(
   To stay independent, audit inspectors must report outside production.
)")});

    return {
        .number = 5,
        .question_screen = question,
        .explanation_screen = explanation,
        .choices = {"1. production supervisor", "2. production manager", "3. inspection supervisor",
                    "4. production foreman"},
        .choice_count = 4,
        .right_choice = 3,
        .question_item_label = "5. Question 5",
        .assist_item_label = "6. Assist",
        .menu_x = BOX_CENTERED,
        .menu_y = 12,
    };
}

}  // namespace

const TopicModule& qaudit_bank() {
    static const TopicModule bank{
        "Quality Audit",
        {question_1(), question_2(), question_3(), question_4(), question_5()},
    };
    return bank;
}
