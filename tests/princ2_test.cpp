// princ2: its 24 cards against their layout, the figures behind cards 37
// and 38, and the whole program from the title frame to the white-on-black
// exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "flashcard_bank_checks.h"
#include "princ2.h"
#include "scripted.h"
#include "popwin.h"

namespace {

// 9 x 5 + 11 x 3 + 30 x 2 + 10 x 3 ms: the rising sweep with the
// two-millisecond middle step.
constexpr uint64_t RISE_MS = 168;

// Each card as it is laid out: frame sides and rows, the question's rows
// (the first holds the number), the number's column and the question
// text's, the rows of each choice ("9-10" is one choice on two rows), the
// digit column and the choice text's, the right choice, where each
// rewritten row begins, the box rows, and the rows of drawings.
struct CardLayout {
    int number;
    int frame_left, frame_right, frame_top, frame_bottom;
    std::vector<int> question_rows;
    int number_column, text_column;
    const char* choice_rows;
    int digit_column, choice_text_column;
    int right;
    std::vector<CellPos> rewrite;
    int reveal_row, continue_row;
    std::vector<int> drawing_rows = {};
};

const std::vector<CardLayout>& layouts() {
    static const std::vector<CardLayout> table = {
        {26, 4, 78, 2, 24, {5}, 6, 11, "9/10/11/12", 11, 15, 1, {{5, 9}}, 15, 18, {3, 4, 6, 7}},
        {27, 4, 77, 2, 24, {3, 4, 5}, 6, 11, "7/8/9/10", 11, 15, 3, {{5, 9}}, 15, 18},
        {28, 4, 77, 2, 24, {3, 4}, 6, 11, "6/7/8", 11, 15, 2, {{5, 7}}, 15, 18},
        {29, 2, 78, 2, 24, {3, 4}, 4, 8, "6/7/8/9", 8, 11, 3, {{3, 8}}, 15, 18},
        {30, 3, 77, 2, 24, {3, 4}, 5, 10, "6/7/8/9", 10, 14, 2, {{4, 7}}, 15, 18},
        {31, 4, 77, 2, 24, {3, 4, 5}, 6, 11, "7/9-10/12-13/15", 11, 15, 3, {{5, 12}, {5, 13}}, 15, 18},
        {32, 4, 77, 2, 24, {3}, 6, 11, "5/7/9/11-12", 11, 15, 4, {{5, 11}, {5, 12}}, 15, 18},
        {33, 4, 77, 2, 24, {3, 4, 5, 6, 7, 8, 9}, 6, 11, "11/12/13/14", 11, 15, 3, {{5, 13}}, 15, 18},
        {34, 4, 77, 2, 24, {3, 4, 5, 6, 7}, 6, 11, "9/10/11-12/13", 11, 15, 3, {{5, 11}, {5, 12}}, 15, 18},
        {35, 4, 78, 2, 24, {3, 4}, 6, 11, "6/7/8/9-10", 11, 15, 4, {{5, 9}, {5, 10}}, 15, 18},
        {36, 4, 77, 2, 24, {3}, 6, 11, "5/6/7/8", 11, 15, 1, {{5, 5}}, 15, 18},
        {37, 4, 77, 2, 24, {3, 4, 14, 15, 16}, 6, 11, "18/19/20/21", 11, 15, 1, {{5, 18}}, 18, 19,
         {5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {38, 4, 77, 2, 24, {3, 4, 14, 15, 16}, 6, 11, "18/19/20/21", 11, 15, 2, {{5, 19}}, 19, 21,
         {5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {39, 4, 77, 2, 24, {3}, 6, 11, "5/6/7/8", 11, 15, 2, {{5, 6}}, 15, 18},
        {40, 4, 77, 2, 24, {3}, 6, 11, "5-6/8-9/11-12", 11, 15, 2, {{5, 8}, {5, 9}}, 15, 18},
        {41, 4, 77, 2, 24, {3}, 6, 11, "5/6/7/8", 11, 15, 3, {{5, 7}}, 15, 18},
        {42, 4, 78, 2, 24, {3, 4, 5}, 6, 10, "7/8-9/10-11/12-13", 10, 13, 3, {{5, 10}, {5, 11}}, 15, 18},
        {43, 4, 77, 2, 25, {3, 4}, 6, 11, "6/8-10/12/14", 11, 15, 3, {{5, 12}}, 15, 18},
        {44, 4, 77, 2, 24, {3, 4}, 6, 11, "6/7/8/9", 11, 15, 3, {{5, 8}}, 15, 18},
        {45, 4, 77, 2, 24, {3, 4}, 6, 11, "6/8-9/11/13", 11, 15, 2, {{5, 8}, {5, 9}}, 15, 18},
        {46, 4, 77, 2, 24, {3}, 6, 11, "5/7/9-10/12-13/15", 11, 15, 3, {{5, 9}, {5, 10}}, 17, 18},
        {47, 4, 77, 2, 24, {3, 4}, 6, 11, "6/8-9/11-12/14-15/17", 11, 15, 4, {{5, 14}, {5, 15}}, 19, 18},
        {48, 4, 77, 2, 24, {3, 4}, 6, 11, "6/8-9/11/13-14", 11, 15, 4, {{5, 13}, {5, 14}}, 15, 18},
        {49, 4, 76, 2, 24, {3}, 6, 11, "5/6/7/8", 11, 15, 1, {{5, 5}}, 15, 18},
    };
    return table;
}

const FlashCard& card_number(int n) { return princ2_bank().cards.at(size_t(n - 26)); }

Faults layout_faults(const FlashCard& card, const CardLayout& layout) {
    const auto choices = parse_choice_rows(layout.choice_rows);
    Faults faults = card_field_faults(card, {layout.number, layout.frame_left, layout.frame_right, layout.frame_top,
                                             layout.frame_bottom, int(choices.size()), layout.right,
                                             layout.reveal_row, layout.continue_row});

    // The question and the choices, each with its text from its own column.
    std::vector<int> listed = layout.drawing_rows;
    const std::string lead = std::to_string(layout.number) + ".";
    check_item(card, lead, layout.question_rows, layout.number_column,
               layout.text_column - layout.number_column - int(lead.size()), layout.text_column, listed, faults);
    check_items(card, choices, '1', layout.digit_column, layout.choice_text_column - layout.digit_column - 2,
                layout.choice_text_column, listed, faults);
    // The rewrite lies on the right choice's rows, from the column right of
    // the left side.
    const Faults rewrite = rewrite_layout_faults(layout.rewrite, choices, layout.right, layout.frame_left + 1);
    faults.insert(faults.end(), rewrite.begin(), rewrite.end());

    // Nothing else inside the frame, no text against its right side;
    // everything light grey on blue.
    check_rows_listed(card, listed, faults);
    return faults;
}

}  // namespace

// ---- the bank ------------------------------------------------------------------

TEST(Princ2Bank, TwentyFourCardsInNumberOrder) {
    const FlashCardModule& bank = princ2_bank();
    EXPECT_EQ(bank.subtitle, "1981 Exam Principles");
    ASSERT_EQ(bank.cards.size(), 24u);
    for (size_t i = 0; i < bank.cards.size(); ++i) EXPECT_EQ(bank.cards[i].number, i + 26);
}

TEST(Princ2Bank, EachCardFollowsItsLayout) {
    for (const CardLayout& layout : layouts()) {
        const auto faults = layout_faults(card_number(layout.number), layout);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

TEST(Princ2Bank, PiecesLieInsideTheFrameWithoutOverlapping) {
    const Faults faults = bank_placement_faults(princ2_bank());
    EXPECT_TRUE(faults.empty()) << describe("princ2", faults);
}

// Every card but 29 rewrites in place: blanks from the column right of the
// left side, the mark in the three columns before the digit, the rows as
// shown, each ending where its shown row ends.
TEST(Princ2Bank, RewritesRepeatTheShownChoiceWithTheMark) {
    for (const CardLayout& layout : layouts()) {
        if (layout.number == 29) continue;
        const FlashCard& card = card_number(layout.number);
        const RewriteRule rule{ANSWER_MARK, layout.digit_column, layout.rewrite};
        const auto faults = rewrite_faults(card, rule);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
        EXPECT_EQ(card.answer_lines.at(0).column, card.frame_left + 1) << "card " << layout.number;
    }
}

TEST(Princ2Bank, CardsFortyTwoAndThirtyRewriteFromTheirOwnColumns) {
    // 42: one blank after the digit at column 10; two blanks before the mark.
    const FlashCard& card42 = card_number(42);
    ASSERT_EQ(card42.answer_lines.size(), 2u);
    EXPECT_EQ(card42.answer_lines[0].text.substr(0, 8), "  ==>3. ");
    EXPECT_EQ(shown_text(card42, 10, 10, 3), "3. ");
    EXPECT_EQ(card42.answer_lines[1].text.substr(0, 8), std::string(8, ' ')) << "columns 5-12";
    EXPECT_NE(card42.answer_lines[1].text[8], ' ') << "the text from column 13";
    // 30: left side in column 3, the bar from column 4, three blanks, the mark in 7-9.
    const FlashCard& card30 = card_number(30);
    ASSERT_EQ(card30.answer_lines.size(), 1u);
    EXPECT_EQ(card30.answer_lines[0].column, 4);
    EXPECT_EQ(card30.answer_lines[0].text.substr(0, 9), "   ==>2. ");
    EXPECT_EQ(shown_text(card30, 10, 7, 3), "2. ");
}

// Card 29: three blanks from column 3, the mark in 6-8, and the shown line
// one column right of where it stands, so that it covers all of it.
TEST(Princ2Bank, CardTwentyNineRewritesOneColumnRight) {
    const FlashCard& card = card_number(29);
    const int end = text_end(card, 8);
    const std::string shown = shown_text(card, 8, 8, end - 8 + 1);
    ASSERT_EQ(shown.substr(0, 3), "3. ");
    ASSERT_EQ(card.answer_lines.size(), 1u);
    const ScreenText& line = card.answer_lines[0];
    EXPECT_EQ(line.column, 3);
    EXPECT_EQ(line.row, 8);
    EXPECT_EQ(line.text_color, 0);
    EXPECT_EQ(line.background_color, 2);
    EXPECT_EQ(line.text, "   ==>" + shown);
    EXPECT_EQ(line.column + int(line.text.size()) - 1, end + 1) << "one column past the shown line's end";
    EXPECT_LT(line.column + int(line.text.size()) - 1, card.frame_right);
}

TEST(Princ2Bank, NoBoxLiesOverTextOfItsCard) {
    const Faults faults = bank_box_faults(princ2_bank());
    EXPECT_TRUE(faults.empty()) << describe("princ2", faults);
}

// The only frame cells a box lies over: card 38's bottom side, under the
// continue box's shadow (row 24, columns 27-55).
TEST(Princ2Bank, OnlyCardThirtyEightsContinueBoxReachesTheFrame) {
    for (const FlashCard& card : princ2_bank().cards) {
        Screen frame;
        add_double_frame(frame, card.frame_left, card.frame_top, card.frame_right, card.frame_bottom);
        std::vector<CellPos> under_reveal, under_continue;
        for (const ScreenText& p : frame) {
            for (int column = p.column; column < p.column + int(p.text.size()); ++column) {
                if (box_covers(reveal_box_area(card), column, p.row)) under_reveal.push_back({column, p.row});
                if (box_covers(continue_box_area(card), column, p.row)) under_continue.push_back({column, p.row});
            }
        }
        EXPECT_TRUE(under_reveal.empty()) << "card " << int(card.number);
        if (card.number != 38) {
            EXPECT_TRUE(under_continue.empty()) << "card " << int(card.number);
            continue;
        }
        ASSERT_EQ(under_continue.size(), 29u);
        for (size_t i = 0; i < under_continue.size(); ++i) {
            EXPECT_EQ(under_continue[i].row, 24);
            EXPECT_EQ(under_continue[i].column, 27 + int(i));
        }
    }
}

TEST(Princ2Bank, CardTwentySixDrawsItsTerm) {
    const FlashCard& card = card_number(26);
    // The equals sign at 32, the bar of nine hyphens in 34-42.
    EXPECT_EQ(shown_text(card, 6, 5, 3), "26.");
    EXPECT_EQ(shown_text(card, 31, 5, 13), " = --------- ");
    // Numerator: u, point, e on row 4; the exponents x and -u on row 3.
    // Denominator: the factorial sign on row 6, the x on row 7.
    struct Mark {
        int column, row;
        char ch;
    };
    const Mark marks[] = {{36, 3, 'x'}, {41, 3, '-'}, {42, 3, 'u'}, {34, 4, 'u'},
                          {37, 4, '.'}, {39, 4, 'e'}, {39, 6, '!'}, {37, 7, 'x'}};
    const Page page = card_question_page(card);
    for (int row : {3, 4, 6, 7, 8}) {
        for (int column = card.frame_left + 1; column < card.frame_right; ++column) {
            char want = ' ';
            for (const Mark& m : marks)
                if (m.column == column && m.row == row) want = m.ch;
            EXPECT_EQ(page.cells[row - 1][column - 1].ch, uint8_t(want)) << column << "," << row;
        }
    }
    EXPECT_EQ(row_words(card, 9).substr(0, 11), "1.  Poisson");
}

namespace {

struct TableRow {
    std::string machine;
    double average, capability;
};

// The data rows 9-12 of a capability table: machine, average, capability.
std::vector<TableRow> table_rows(const FlashCard& card, int left, int right) {
    std::vector<TableRow> rows;
    const std::regex fields(" *([0-9]+) +([0-9.]+) +([0-9.]+) *");
    for (int row = 9; row <= 12; ++row) {
        const std::string text = shown_text(card, left + 1, row, right - left - 1);
        std::smatch m;
        if (!std::regex_match(text, m, fields)) {
            ADD_FAILURE() << "card " << int(card.number) << " row " << row << ": \"" << text << "\"";
            continue;
        }
        rows.push_back({m[1], std::stod(m[2]), std::stod(m[3])});
    }
    return rows;
}

// The specification "N +/- T mm" from the question above the table.
bool specification(const FlashCard& card, double& low, double& high) {
    const std::string text = row_words(card, 3) + " " + row_words(card, 4);
    std::smatch m;
    if (!std::regex_search(text, m, std::regex("([0-9.]+) \\+/- ([0-9.]+) mm"))) return false;
    low = std::stod(m[1]) - std::stod(m[2]);
    high = std::stod(m[1]) + std::stod(m[2]);
    return true;
}

bool by_capability(const TableRow& x, const TableRow& y) { return x.capability < y.capability; }

double normal_cdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// The share of a machine's output outside the limits, its average where it
// runs and its standard deviation a sixth of its capability.
double share_out(const TableRow& m, double low, double high) {
    const double sigma = m.capability / 6;
    return normal_cdf((low - m.average) / sigma) + 1 - normal_cdf((high - m.average) / sigma);
}

// The machine each choice names, from "k.  Machine N".
std::vector<std::string> named_machines(const FlashCard& card) {
    std::vector<std::string> names;
    for (int row = 18; row <= 21; ++row) {
        std::smatch m;
        const std::string text = row_words(card, row);
        if (std::regex_match(text, m, std::regex("[1-4]\\.  Machine ([0-9]+)"))) names.push_back(m[1]);
        else ADD_FAILURE() << "card " << int(card.number) << " row " << row << ": \"" << text << "\"";
    }
    return names;
}

}  // namespace

TEST(Princ2Bank, CapabilityTablesStandWhereTheirCardsSay) {
    struct Table {
        int card, left, right, average_column;
        char average_letter, rule;
    };
    for (const Table& t : {Table{37, 19, 60, 43, 'X', '_'}, Table{38, 16, 59, 40, 'x', '-'}}) {
        SCOPED_TRACE("card " + std::to_string(t.card));
        const FlashCard& card = card_number(t.card);
        const Page page = card_question_page(card);
        auto ch = [&](int column, int row) { return page.cells[row - 1][column - 1].ch; };
        EXPECT_EQ(ch(t.left, 5), 218);
        EXPECT_EQ(ch(t.right, 5), 191);
        EXPECT_EQ(ch(t.left, 13), 192);
        EXPECT_EQ(ch(t.right, 13), 217);
        for (int column = t.left + 1; column < t.right; ++column) {
            EXPECT_EQ(ch(column, 5), 196) << column;
            EXPECT_EQ(ch(column, 13), 196) << column;
            EXPECT_EQ(ch(column, 8), uint8_t(t.rule)) << "the rule, column " << column;
            EXPECT_EQ(ch(column, 6), column == t.average_column ? '_' : ' ') << "only the overbar, column " << column;
        }
        for (int row = 6; row <= 12; ++row) {
            EXPECT_EQ(ch(t.left, row), 179) << row;
            EXPECT_EQ(ch(t.right, row), 179) << row;
        }
        for (int row = 5; row <= 13; ++row) {
            EXPECT_EQ(trimmed(shown_text(card, card.frame_left + 1, row, t.left - card.frame_left - 1)), "") << row;
            EXPECT_EQ(trimmed(shown_text(card, t.right + 1, row, card.frame_right - t.right - 1)), "") << row;
        }
        // The overbar stands over the average's heading letter.
        EXPECT_EQ(ch(t.average_column, 7), uint8_t(t.average_letter));
        const std::string heading = trimmed(shown_text(card, t.left + 1, 7, t.right - t.left - 1));
        EXPECT_EQ(heading.substr(0, 7), "Machine");
        EXPECT_EQ(heading.substr(heading.size() - 10), "Capability");
        EXPECT_EQ(table_rows(card, t.left, t.right).size(), 4u);
        // The choices end at column 25, clear of the boxes from column 26.
        for (int row = 18; row <= 21; ++row) EXPECT_EQ(text_end(card, row), 25) << row;
    }
    const auto a = table_rows(card_number(37), 19, 60);
    const auto b = table_rows(card_number(38), 16, 59);
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].machine, b[i].machine) << "the same data in both cards";
        EXPECT_EQ(a[i].average, b[i].average);
        EXPECT_EQ(a[i].capability, b[i].capability);
    }
    for (int row : {3, 4}) {
        EXPECT_EQ(shown_text(card_number(37), 11, row, 66), shown_text(card_number(38), 11, row, 66)) << row;
    }
}

// Card 37: each average can be set anywhere, so the machine with the
// smallest spread is best, with room to spare inside the tolerance.
TEST(Princ2Bank, CardThirtySevenTakesTheSmallestSpread) {
    const FlashCard& card = card_number(37);
    double low = 0, high = 0;
    ASSERT_TRUE(specification(card, low, high));
    const auto machines = table_rows(card, 19, 60);
    ASSERT_EQ(machines.size(), 4u);
    const auto best = std::min_element(machines.begin(), machines.end(), by_capability);
    for (const TableRow& m : machines) {
        if (&m == &*best) continue;
        EXPECT_GT(m.capability, best->capability) << "one machine alone has the smallest spread";
    }
    EXPECT_LT(best->capability, (high - low) / 2) << "centred, its spread takes less than half the tolerance";
    const auto names = named_machines(card);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names.at(size_t(card.right_choice - 1)), best->machine);
    for (size_t i = 0; i < machines.size(); ++i)
        EXPECT_EQ(std::count(names.begin(), names.end(), machines[i].machine), 1) << "each machine named once";
}

// Card 38: the averages stay where they run and nothing is reworked, so
// the best machine makes the fewest shafts out of specification: the one
// whose whole spread lies inside the limits.
TEST(Princ2Bank, CardThirtyEightTakesTheFewestOutOfSpecification) {
    const FlashCard& card = card_number(38);
    double low = 0, high = 0;
    ASSERT_TRUE(specification(card, low, high));
    const auto machines = table_rows(card, 16, 59);
    ASSERT_EQ(machines.size(), 4u);
    const TableRow* best = &machines[0];
    for (const TableRow& m : machines)
        if (share_out(m, low, high) < share_out(*best, low, high)) best = &m;
    for (const TableRow& m : machines) {
        const bool inside = m.average - m.capability / 2 >= low && m.average + m.capability / 2 <= high;
        EXPECT_EQ(inside, &m == best) << "machine " << m.machine << " spread inside the limits";
        if (&m != best) {
            EXPECT_GT(share_out(m, low, high), 100 * share_out(*best, low, high)) << m.machine;
        }
    }
    const auto names = named_machines(card);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names.at(size_t(card.right_choice - 1)), best->machine);
    // The machine with the smallest spread, best when it can be centred,
    // runs off centre and is not the answer here.
    const auto smallest = std::min_element(machines.begin(), machines.end(), by_capability);
    EXPECT_NE(smallest->machine, best->machine);
}

TEST(Princ2Bank, CardThirtyThreeNamesTheCase) {
    const FlashCard& card = card_number(33);
    std::string question;
    for (int row = 3; row <= 9; ++row) question += row_words(card, row) + " ";
    EXPECT_NE(question.find("Hollbeck vs Yuba Power Products Inc."), std::string::npos) << question;
}

// ---- the whole program -----------------------------------------------------------

namespace {

// One key for each of the 49 boxes.
const WholeRun& whole_run() {
    static const WholeRun run = [] {
        script_reset();
        for (int box = 0; box < 49; ++box) script_key(box % 2 ? KEY_ENTER : 'a' + box % 26);
        return run_whole_module(princ2_bank());
    }();
    return run;
}

const Snapshot& reveal_shot(int number) { return whole_run().snaps.at(size_t(2 * (number - 26) + 1)); }
const Snapshot& continue_shot(int number) { return whole_run().snaps.at(size_t(2 * (number - 26) + 2)); }

// The black-on-green bar of card 29, one column past its shown row: the
// shared check takes the bar to end where the shown row ends.
Faults card29_bar_faults(const Snapshot& shot, const FlashCard& card) {
    Faults faults;
    const int last = text_end(card, 8) + 1;
    const BoxArea box = continue_box_area(card);
    for (int row = card.frame_top; row <= card.frame_bottom; ++row) {
        for (int column = card.frame_left; column <= card.frame_right; ++column) {
            if (box_covers(box, column, row)) continue;
            const bool bar = row == 8 && column >= 3 && column <= last;
            if (shot.attr_at(column, row) != (bar ? BLACK_ON_GREEN : GREY_ON_BLUE))
                faults.push_back("(" + std::to_string(column) + ", " + std::to_string(row) + ")");
        }
    }
    return faults;
}

}  // namespace

TEST(Princ2Program, RunsEveryCardThroughItsTwoBoxesToExitCodeZero) {
    const WholeRun& r = whole_run();
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(r.pending, 0u) << "every scripted key was taken";
    ASSERT_EQ(r.snaps.size(), 49u) << "the introductory box and two boxes per card";

    for (const CardLayout& layout : layouts()) {
        const FlashCard& card = card_number(layout.number);
        const std::string name = "card " + std::to_string(layout.number);
        const Snapshot& question = reveal_shot(layout.number);
        const Snapshot& answer = continue_shot(layout.number);

        EXPECT_TRUE(reveal_wait_faults(question, card).empty()) << describe(name, reveal_wait_faults(question, card));
        EXPECT_TRUE(continue_wait_faults(answer, card).empty()) << describe(name, continue_wait_faults(answer, card));
        const Faults bar = layout.number == 29 ? card29_bar_faults(answer, card)
                                               : green_bar_faults(answer, card, layout.rewrite);
        EXPECT_TRUE(bar.empty()) << describe(name + " bar", bar);
    }

    // close_down: the whole screen cleared white on black.
    ASSERT_TRUE(cleared_screen_faults(r.final_page).empty()) << describe("exit", cleared_screen_faults(r.final_page));
}

TEST(Princ2Program, IntroductoryBoxIsTheBrownPrinciplesBox) {
    const Snapshot& intro = whole_run().snaps.at(0);
    EXPECT_EQ(intro.char_at(28, 8), 201);
    EXPECT_EQ(intro.char_at(51, 8), 187);
    EXPECT_EQ(intro.char_at(28, 15), 200);
    EXPECT_EQ(intro.char_at(51, 15), 188);
    EXPECT_EQ(intro.text(13, 29, 50), " 1981 Exam Principles ");
    EXPECT_EQ(intro.text(14, 31, 47), "Flash Card Module");
    EXPECT_EQ(intro.attr_at(30, 13), WHITE_ON_BROWN);
    for (int row = 9; row <= 16; ++row) EXPECT_EQ(intro.attr_at(52, row) >> 4, 0) << "shadow row " << row;
    EXPECT_EQ(intro.text(2, 28, 52), "Varnok Scientific Company") << "the title frame around it";
    EXPECT_EQ(intro.text(22, 5, 40), MODULE_PROMPT);
}

// Each card's rising sweep, with the two-millisecond middle step, before its
// reveal box; its chime before its continue box.
TEST(Princ2Program, SweepsAndChimesUseThisProgramsTiming) {
    ASSERT_EQ(whole_run().snaps.size(), 49u);
    const Faults gaps = rise_and_chime_faults(whole_run().snaps, RISE_MS);
    EXPECT_TRUE(gaps.empty()) << describe("timing", gaps);
}

// The rewrite moves the line one column right: the mark in 6-8, the digit
// in 9, and nothing of the line as first shown left in view.
TEST(Princ2Program, CardTwentyNinesAnswerMovesOneColumnRight) {
    const FlashCard& card = card_number(29);
    const Snapshot& question = reveal_shot(29);
    const Snapshot& answer = continue_shot(29);
    const int end = text_end(card, 8);
    EXPECT_EQ(question.text(8, 8, 10), "3. ");
    EXPECT_EQ(answer.text(8, 3, 10), "   ==>3.");
    EXPECT_EQ(answer.text(8, 9, end + 1), question.text(8, 8, end));
    for (int column = 3; column <= end + 1; ++column) EXPECT_EQ(answer.attr_at(column, 8), BLACK_ON_GREEN) << column;
    EXPECT_EQ(answer.attr_at(end + 2, 8), GREY_ON_BLUE);
    EXPECT_EQ(answer.attr_at(2, 8), GREY_ON_BLUE);
    EXPECT_EQ(answer.char_at(2, 8), 186) << "the left side in column 2";
}

TEST(Princ2Program, CardFortyThreeReachesTheLastRowWithoutScrolling) {
    const Snapshot& shot = reveal_shot(43);
    EXPECT_EQ(shot.text(1), std::string(80, ' ')) << "row 1 stays blank";
    EXPECT_EQ(shot.char_at(4, 2), 201);
    EXPECT_EQ(shot.char_at(4, 25), 200);
    EXPECT_EQ(shot.char_at(77, 25), 188);
    for (int column = 5; column <= 76; ++column) EXPECT_EQ(shot.char_at(column, 25), 205) << column;
    for (int row = 3; row <= 24; ++row) {
        EXPECT_EQ(shot.char_at(4, row), 186) << row;
        EXPECT_EQ(shot.char_at(77, row), 186) << row;
    }
    EXPECT_EQ(shot.text(25, 78, 80), "   ");
    EXPECT_EQ(shot.text(3, 6, 8), "43.") << "the question where it belongs";
}

TEST(Princ2Program, CardThirtySevensChoicesStayInViewBesideItsBoxes) {
    const Snapshot& reveal = reveal_shot(37);
    const Snapshot& cont = continue_shot(37);
    EXPECT_EQ(reveal.char_at(30, 18), 201) << "the reveal box at row 18";
    EXPECT_EQ(cont.char_at(26, 19), 201) << "the continue box at row 19";
    for (int k = 1; k <= 4; ++k) {
        const int row = 17 + k;
        EXPECT_EQ(reveal.text(row, 11, 25), std::to_string(k) + ".  Machine 10" + std::to_string(k)) << row;
    }
    EXPECT_EQ(cont.text(18, 8, 25), "==>1.  Machine 101");
    for (int k = 2; k <= 4; ++k) EXPECT_EQ(cont.text(17 + k, 11, 25), reveal.text(17 + k, 11, 25));
}

TEST(Princ2Program, CardFortySevensRevealBoxStandsBelowItsContinueBox) {
    const Snapshot& reveal = reveal_shot(47);
    const Snapshot& cont = continue_shot(47);
    EXPECT_EQ(reveal.char_at(30, 19), 201);
    EXPECT_EQ(reveal.char_at(50, 22), 188);
    EXPECT_EQ(cont.char_at(26, 18), 201);
    EXPECT_EQ(cont.char_at(54, 20), 188);
    EXPECT_EQ(reveal.text(17, 11, 13), "5. ") << "the last choice above both boxes";
}

// Card 38 on its own: its continue box's shadow lies over the bottom side,
// which is whole again once the box has closed.
TEST(Princ2Program, CardThirtyEightsFrameIsWholeAfterItsContinueBox) {
    const FlashCard& card = card_number(38);
    Snapshot after{};
    script_reset();
    script_key(' ');
    script_key(KEY_ENTER);
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  show_flash_card(card);
                  after = screen_now();
                  close_down();
              }),
              0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    const Snapshot& cont = snaps[1];
    for (int column = 27; column <= 55; ++column) {
        EXPECT_EQ(cont.attr_at(column, 24) >> 4, 0) << "shadow over the bottom side, column " << column;
    }
    EXPECT_EQ(cont.char_at(26, 24), 205) << "the side left of the shadow";
    EXPECT_EQ(cont.char_at(56, 24), 205) << "the side right of the shadow";
    EXPECT_TRUE(page_faults(after, card_answer_page(card), nullptr).empty())
        << describe("after the continue box", page_faults(after, card_answer_page(card), nullptr));
    EXPECT_EQ(after.char_at(4, 24), 200);
    for (int column = 5; column <= 76; ++column) EXPECT_EQ(after.char_at(column, 24), 205) << column;
    EXPECT_EQ(after.char_at(77, 24), 188);
}

TEST(Princ2Program, MouseClicksAloneTakeItToTheEnd) {
    script_reset();
    for (int box = 0; box < 49; ++box) script_click_left();
    ASSERT_EQ(run_program([] { run_flash_card_module(princ2_bank()); }), 0);
    const FlashCard& last = card_number(49);
    const Snapshot& shot = script_snapshots().back();
    EXPECT_TRUE(continue_box_shown_faults(shot, last).empty())
        << describe("card 49", continue_box_shown_faults(shot, last));
    EXPECT_TRUE(green_bar_faults(shot, last, {{5, 5}}).empty())
        << describe("card 49", green_bar_faults(shot, last, {{5, 5}}));
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(row_text(row), std::string(80, ' ')) << row;
    EXPECT_EQ(cell_attr(40, 12), WHITE_ON_BLACK);
}
