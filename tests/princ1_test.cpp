// princ1: its 25 cards against their layout, and the whole program from the
// title frame to the white-on-black exit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "flashcard_bank_checks.h"
#include "flashcards/princ1.h"
#include "platform/scripted.h"
#include "popwin/popwin.h"

namespace {

constexpr uint8_t GREY_ON_BLUE = 0x17;
constexpr uint8_t BLACK_ON_GREEN = 0x20;

// Each card as it is laid out: frame sides, question rows and the column of
// its number, the rows of each choice ("9-10" is one choice on two rows),
// the digit column, the right choice, where each rewritten row begins, and
// the box rows.
struct CardLayout {
    int number;
    int frame_left, frame_right, frame_top, frame_bottom;
    int question_first, question_last, number_column;
    const char* choice_rows;
    int digit_column;
    int right;
    std::vector<CellPos> rewrite;
    int reveal_row, continue_row;
};

const std::vector<CardLayout>& layouts() {
    static const std::vector<CardLayout> table = {
        {1, 2, 79, 2, 24, 3, 5, 4, "7/8/9/10", 8, 2, {{4, 8}}, 15, 18},
        {2, 3, 78, 2, 24, 3, 4, 5, "6/7/8/9", 8, 2, {{4, 7}}, 15, 18},
        {3, 2, 78, 2, 24, 3, 4, 5, "6/7/8/9", 8, 1, {{3, 6}}, 15, 18},
        {4, 2, 78, 1, 24, 3, 4, 5, "6/7/8/9/10", 9, 5, {{3, 10}}, 15, 18},
        {5, 3, 78, 2, 24, 4, 5, 6, "7/9-10/12/14", 10, 1, {{4, 7}}, 15, 18},
        {6, 4, 79, 1, 24, 3, 4, 6, "6/7/8/9", 10, 3, {{5, 8}}, 15, 18},
        {7, 4, 78, 2, 24, 3, 6, 6, "8/9/10/11", 10, 3, {{5, 10}}, 15, 18},
        {8, 4, 79, 2, 24, 3, 3, 6, "5/6/7/8", 10, 3, {{5, 7}}, 15, 18},
        {9, 4, 78, 2, 24, 3, 4, 6, "6/7/8/9", 10, 1, {{5, 6}}, 15, 18},
        {10, 4, 79, 2, 24, 3, 5, 6, "7/8/9/10", 11, 3, {{5, 9}}, 15, 18},
        {11, 4, 78, 2, 24, 3, 5, 6, "7/8/9/10", 11, 4, {{5, 10}}, 15, 18},
        {12, 4, 78, 2, 24, 3, 3, 6, "5-6/8/10-11/13", 11, 3, {{5, 10}, {5, 11}}, 15, 18},
        {13, 5, 78, 2, 24, 4, 4, 7, "6/7/8/9", 12, 4, {{6, 9}}, 15, 18},
        {14, 4, 78, 2, 24, 3, 3, 6, "5-6/8/10/12-13", 11, 1, {{5, 5}, {5, 6}}, 15, 18},
        {15, 5, 78, 2, 24, 3, 4, 8, "10/11/12/13", 13, 1, {{6, 10}}, 15, 18},
        {16, 3, 78, 2, 24, 3, 4, 6, "6/7/8/9", 11, 2, {{4, 7}}, 15, 18},
        {17, 4, 77, 2, 24, 3, 3, 6, "5-7/9/11-12", 11, 3, {{5, 11}, {5, 12}}, 15, 18},
        {18, 4, 77, 2, 24, 3, 4, 6, "6/7/8/9", 11, 1, {{5, 6}}, 15, 18},
        {19, 4, 78, 2, 24, 3, 4, 6, "6/8-9/11/13", 11, 2, {{5, 8}, {5, 9}}, 15, 18},
        {20, 4, 77, 2, 24, 3, 3, 6, "5-7/9/11-12", 11, 2, {{5, 9}}, 15, 18},
        {21, 4, 78, 2, 24, 3, 4, 6, "6/8-10/12-13/15-17", 11, 4, {{5, 15}, {5, 16}, {5, 17}}, 19, 19},
        {22, 4, 77, 2, 24, 3, 4, 6, "6-7/9/11-12/14", 11, 1, {{5, 6}, {5, 7}}, 15, 18},
        {23, 4, 77, 2, 24, 3, 3, 6, "5/6/7", 11, 3, {{5, 7}}, 15, 18},
        {24, 4, 77, 2, 24, 3, 9, 6, "11/12/13-14/15-16/17", 11, 3, {{5, 13}}, 19, 19},
        {25, 4, 77, 2, 24, 3, 3, 6, "5-6/8/10-11/13/15", 11, 3, {{5, 10}, {5, 11}}, 17, 18},
    };
    return table;
}

// "7/9-10/12" -> {{7}, {9, 10}, {12}}
std::vector<std::vector<int>> parse_choice_rows(const std::string& text) {
    std::vector<std::vector<int>> choices;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t slash = text.find('/', pos);
        if (slash == std::string::npos) slash = text.size();
        const std::string item = text.substr(pos, slash - pos);
        const size_t dash = item.find('-');
        const int first = std::stoi(item.substr(0, dash));
        const int last = dash == std::string::npos ? first : std::stoi(item.substr(dash + 1));
        std::vector<int> rows;
        for (int row = first; row <= last; ++row) rows.push_back(row);
        choices.push_back(rows);
        pos = slash + 1;
    }
    return choices;
}

// Rows that hold something besides the question and the choices.
std::vector<int> drawing_rows(int number) {
    switch (number) {
    case 3: return {5};           // the overbar
    case 13: return {3};          // the superscript
    case 15: return {6, 7, 8};    // the lettered statements
    default: return {};
    }
}

// Blanks after the number's point and after each choice's point.
int number_blanks(int number) { return number <= 3 ? 1 : 2; }
int choice_blanks(int number) { return number <= 3 || number == 8 ? 1 : 2; }

RewriteRule rewrite_rule(const CardLayout& layout) {
    RewriteRule rule{layout.number == 3 ? "=>" : ANSWER_MARK, layout.digit_column, layout.rewrite};
    if (layout.number == 2) {
        // The rewrite leaves out the blank after "2.": columns 10-20 differ.
        for (int column = 10; column <= 20; ++column) rule.differing.push_back({column, 7});
    }
    return rule;
}

std::vector<const ScreenText*> pieces_on_row(const FlashCard& card, int row) {
    std::vector<const ScreenText*> found;
    for (const ScreenText& p : card.question_screen)
        if (p.row == row) found.push_back(&p);
    return found;
}

// The one piece on `row`, which must begin at `column`; nullptr otherwise.
const ScreenText* piece_at(const FlashCard& card, int row, int column, std::vector<std::string>& faults) {
    const auto found = pieces_on_row(card, row);
    if (found.size() != 1) {
        faults.push_back("row " + std::to_string(row) + " holds " + std::to_string(found.size()) + " pieces");
        return nullptr;
    }
    if (found[0]->column != column) {
        faults.push_back("row " + std::to_string(row) + " begins at column " + std::to_string(found[0]->column) +
                         ", not " + std::to_string(column));
        return nullptr;
    }
    return found[0];
}

// `lead` then exactly `blanks` blanks, then text.
void expect_lead(const ScreenText* p, const std::string& lead, int blanks, std::vector<std::string>& faults) {
    if (!p) return;
    const std::string want = lead + std::string(size_t(blanks), ' ');
    if (p->text.compare(0, want.size(), want) != 0 || p->text.size() <= want.size() || p->text[want.size()] == ' ') {
        faults.push_back("row " + std::to_string(p->row) + " should begin \"" + lead + "\" and " +
                         std::to_string(blanks) + " blank(s): \"" + p->text + "\"");
    }
}

std::vector<std::string> layout_faults(const FlashCard& card, const CardLayout& layout) {
    std::vector<std::string> faults;
    const int n = layout.number;
    auto expect = [&](bool ok, const std::string& what) {
        if (!ok) faults.push_back(what);
    };
    expect(card.number == n, "number " + std::to_string(card.number));
    expect(card.frame_left == layout.frame_left && card.frame_right == layout.frame_right &&
               card.frame_top == layout.frame_top && card.frame_bottom == layout.frame_bottom,
           "frame " + std::to_string(card.frame_left) + "-" + std::to_string(card.frame_right) + ", rows " +
               std::to_string(card.frame_top) + "-" + std::to_string(card.frame_bottom));
    expect(card.reveal_x == BOX_CENTERED, "reveal box not centred");
    expect(card.reveal_row == layout.reveal_row, "reveal row " + std::to_string(card.reveal_row));
    expect(card.continue_row == layout.continue_row, "continue row " + std::to_string(card.continue_row));
    expect(card.right_choice == layout.right, "right choice " + std::to_string(card.right_choice));
    expect(card.case_study == nullptr, "refers to a case study");

    std::vector<int> listed;
    // The question: "n." at its column, its further lines under its text.
    const std::string lead = std::to_string(n) + ".";
    const int text_column = layout.number_column + int(lead.size()) + number_blanks(n);
    for (int row = layout.question_first; row <= layout.question_last; ++row) {
        listed.push_back(row);
        if (row == layout.question_first) {
            expect_lead(piece_at(card, row, layout.number_column, faults), lead, number_blanks(n), faults);
        } else {
            piece_at(card, row, text_column, faults);
        }
    }
    if (n != 1) expect(text_column == layout.digit_column, "text column " + std::to_string(text_column));

    // The choices: "k." at the digit column, their further lines four
    // columns right of it.
    const auto choices = parse_choice_rows(layout.choice_rows);
    expect(card.choice_count == int(choices.size()), "choice count " + std::to_string(card.choice_count));
    for (size_t k = 0; k < choices.size(); ++k) {
        for (size_t i = 0; i < choices[k].size(); ++i) {
            const int row = choices[k][i];
            listed.push_back(row);
            if (i == 0) {
                expect_lead(piece_at(card, row, layout.digit_column, faults), std::to_string(k + 1) + ".",
                            choice_blanks(n), faults);
            } else {
                piece_at(card, row, layout.digit_column + 4, faults);
            }
        }
    }
    for (int row : drawing_rows(n)) listed.push_back(row);

    // Nothing else inside the frame; everything light grey on blue.
    for (const ScreenText& p : card.question_screen) {
        if (std::find(listed.begin(), listed.end(), p.row) == listed.end()) {
            faults.push_back("row " + std::to_string(p.row) + " should be blank: \"" + p.text + "\"");
        }
        if (p.text_color != 7 || p.background_color != 1) {
            faults.push_back("row " + std::to_string(p.row) + " is not light grey on blue");
        }
    }
    return faults;
}

const FlashCard& card_number(int n) { return princ1_bank().cards.at(size_t(n - 1)); }

std::string shown_text(const FlashCard& card, int column, int row, int length) {
    const Page page = card_question_page(card);
    std::string text;
    for (int c = column; c < column + length; ++c) text.push_back(char(page.cells[row - 1][c - 1].ch));
    return text;
}

}  // namespace

// ---- the bank ------------------------------------------------------------------

TEST(Princ1Bank, TwentyFiveCardsInNumberOrder) {
    const FlashCardModule& bank = princ1_bank();
    EXPECT_EQ(bank.subtitle, "1981 Exam Principles");
    ASSERT_EQ(bank.cards.size(), 25u);
    for (size_t i = 0; i < bank.cards.size(); ++i) EXPECT_EQ(bank.cards[i].number, i + 1);
}

TEST(Princ1Bank, EachCardFollowsItsLayout) {
    for (const CardLayout& layout : layouts()) {
        const auto faults = layout_faults(card_number(layout.number), layout);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

TEST(Princ1Bank, PiecesLieInsideTheFrameWithoutOverlapping) {
    for (const FlashCard& card : princ1_bank().cards) {
        const auto faults = placement_faults(card);
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(card.number), faults);
    }
}

TEST(Princ1Bank, RewritesRepeatTheShownChoiceWithTheMark) {
    for (const CardLayout& layout : layouts()) {
        const auto faults = rewrite_faults(card_number(layout.number), rewrite_rule(layout));
        EXPECT_TRUE(faults.empty()) << describe("card " + std::to_string(layout.number), faults);
    }
}

TEST(Princ1Bank, NoBoxLiesOverTextOfItsCard) {
    for (const FlashCard& card : princ1_bank().cards) {
        const std::string name = "card " + std::to_string(card.number);
        EXPECT_TRUE(reveal_box_faults(card).empty()) << describe(name, reveal_box_faults(card));
        EXPECT_TRUE(continue_box_faults(card).empty()) << describe(name, continue_box_faults(card));
    }
}

TEST(Princ1Bank, CardTwoRewritesOneColumnOff) {
    const FlashCard& card = card_number(2);
    EXPECT_EQ(shown_text(card, 8, 7, 13), "2. statistic.");
    ASSERT_EQ(card.answer_lines.size(), 1u);
    EXPECT_EQ(card.answer_lines[0].column, 4);
    EXPECT_EQ(card.answer_lines[0].row, 7);
    EXPECT_EQ(card.answer_lines[0].text, " ==>2.statistic. ") << "columns 4-20, the text one column left";
}

TEST(Princ1Bank, DrawnMarksStandOverTheirCharacters) {
    // Card 3: the overbar over the R of choice 1, the short mark.
    const FlashCard& three = card_number(3);
    EXPECT_EQ(shown_text(three, 13, 5, 1), "_");
    EXPECT_EQ(shown_text(three, 13, 6, 1), "R");
    EXPECT_EQ(shown_text(three, 3, 5, 75), std::string(10, ' ') + "_" + std::string(64, ' '));
    ASSERT_EQ(three.answer_lines.size(), 1u);
    EXPECT_EQ(three.answer_lines[0].text.substr(0, 6), "   =>1");

    // Card 13: the exponent over the column right of the base 3.
    const FlashCard& thirteen = card_number(13);
    EXPECT_EQ(shown_text(thirteen, 14, 3, 2), " 2");
    EXPECT_EQ(shown_text(thirteen, 14, 4, 2), "3 ");
    EXPECT_EQ(shown_text(thirteen, 7, 4, 8), "13.  A 3");

    // Card 15: the lettered statements at column 13.
    const FlashCard& fifteen = card_number(15);
    EXPECT_EQ(shown_text(fifteen, 13, 6, 2), "a.");
    EXPECT_EQ(shown_text(fifteen, 13, 7, 2), "b.");
    EXPECT_EQ(shown_text(fifteen, 13, 8, 2), "c.");
}

// ---- the whole program -----------------------------------------------------------

namespace {

// One key for each of the 51 boxes.
int run_whole_program() {
    script_reset();
    for (int box = 0; box < 51; ++box) script_key(box % 2 ? KEY_ENTER : ' ');
    return run_program([] { run_flash_card_module(princ1_bank()); });
}

Snapshot title_frame_screen() {
    script_reset();
    Snapshot frame{};
    run_program([&] {
        popwin_init();
        draw_title_frame(MODULE_PROMPT);
        frame = screen_now();
        close_down();
    });
    return frame;
}

}  // namespace

TEST(Princ1Program, RunsEveryCardThroughItsTwoBoxesToExitCodeZero) {
    ASSERT_EQ(run_whole_program(), 0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 51u) << "the introductory box and two boxes per card";

    for (const CardLayout& layout : layouts()) {
        const FlashCard& card = card_number(layout.number);
        const std::string name = "card " + std::to_string(layout.number);
        const Snapshot& question = snaps[size_t(2 * layout.number - 1)];
        const Snapshot& answer = snaps[size_t(2 * layout.number)];
        const BoxArea reveal = reveal_box_area(card);
        const BoxArea cont = continue_box_area(card);

        EXPECT_TRUE(page_faults(question, card_question_page(card), &reveal).empty())
            << describe(name + " question", page_faults(question, card_question_page(card), &reveal));
        EXPECT_TRUE(reveal_box_shown_faults(question, card).empty())
            << describe(name, reveal_box_shown_faults(question, card));
        EXPECT_TRUE(page_faults(answer, card_answer_page(card), &cont).empty())
            << describe(name + " answer", page_faults(answer, card_answer_page(card), &cont));
        EXPECT_TRUE(continue_box_shown_faults(answer, card).empty())
            << describe(name, continue_box_shown_faults(answer, card));
        EXPECT_TRUE(green_bar_faults(answer, card, layout.rewrite).empty())
            << describe(name, green_bar_faults(answer, card, layout.rewrite));
    }

    // close_down: the whole screen cleared white on black.
    for (int row = 1; row <= 25; ++row) {
        for (int column = 1; column <= 80; ++column) {
            ASSERT_EQ(cell_char(column, row), ' ') << column << "," << row;
            ASSERT_EQ(cell_attr(column, row), 0x0F) << column << "," << row;
        }
    }
}

TEST(Princ1Program, IntroductoryBoxIsBrownOverTheTitleFrame) {
    const Snapshot frame = title_frame_screen();
    ASSERT_EQ(run_whole_program(), 0);
    const Snapshot& intro = script_snapshots().at(0);

    // Face and frame: columns 28-51, rows 8-15; shadow one right, one down.
    const BoxArea box{28, 8, 20, 6};
    for (int row = 8; row <= 15; ++row) {
        for (int column = 28; column <= 51; ++column) {
            EXPECT_EQ(intro.attr_at(column, row) >> 4, 6) << "brown face at " << column << "," << row;
        }
    }
    EXPECT_EQ(intro.char_at(28, 8), 201);
    EXPECT_EQ(intro.char_at(51, 8), 187);
    EXPECT_EQ(intro.char_at(28, 15), 200);
    EXPECT_EQ(intro.char_at(51, 15), 188);
    for (int row = 9; row <= 16; ++row) EXPECT_EQ(intro.attr_at(52, row) >> 4, 0) << "shadow row " << row;
    for (int column = 29; column <= 52; ++column) EXPECT_EQ(intro.attr_at(column, 16) >> 4, 0) << column;
    EXPECT_NE(intro.attr_at(28, 16) >> 4, 0) << "the shadow starts one column right";

    struct Line {
        int row, first;
        const char* text;
    };
    for (const Line& line : {Line{9, 35, "The Tarvo"}, Line{10, 36, "Sorvane"}, Line{11, 37, "Review"},
                             Line{13, 30, "1981 Exam Principles"}, Line{14, 31, "Flash Card Module"}}) {
        const int last = line.first + int(std::string(line.text).size()) - 1;
        EXPECT_EQ(intro.text(line.row, line.first, last), line.text);
        EXPECT_EQ(intro.attr_at(line.first, line.row), 0x6F) << "white on brown";
        EXPECT_EQ(intro.text(line.row, 29, line.first - 1), std::string(size_t(line.first - 29), ' '));
        EXPECT_EQ(intro.text(line.row, last + 1, 50), std::string(size_t(50 - last), ' '));
    }
    EXPECT_EQ(intro.text(12, 29, 50), std::string(22, ' '));

    // The title frame all around it.
    const Page title = [&] {
        Page page;
        for (int row = 1; row <= 25; ++row)
            for (int column = 1; column <= 80; ++column)
                page.cells[row - 1][column - 1] = {frame.char_at(column, row), frame.attr_at(column, row)};
        return page;
    }();
    EXPECT_TRUE(page_faults(intro, title, &box).empty()) << describe("intro", page_faults(intro, title, &box));
    EXPECT_EQ(intro.text(2, 28, 52), "Varnok Scientific Company");
}

TEST(Princ1Program, FirstCardStepByStep) {
    const FlashCard& card = card_number(1);
    Snapshot drawn{}, after_reveal_box{};
    script_reset();
    script_key('r');
    script_key('c');
    ASSERT_EQ(run_program([&] {
                  popwin_init();
                  draw_flash_card_screen(card);
                  drawn = screen_now();
                  prompt_reveal_answer(card);
                  after_reveal_box = screen_now();
                  reveal_answer(card);
                  close_down();
              }),
              0);
    const auto& snaps = script_snapshots();
    ASSERT_EQ(snaps.size(), 2u);
    const BoxArea reveal = reveal_box_area(card);
    const BoxArea cont = continue_box_area(card);

    // The question screen, whole, before any box.
    EXPECT_TRUE(page_faults(drawn, card_question_page(card), nullptr).empty())
        << describe("question", page_faults(drawn, card_question_page(card), nullptr));
    EXPECT_EQ(drawn.text(3, 4, 7), "1. A");
    EXPECT_EQ(drawn.text(8, 8, 11), "2. a");

    // The reveal box over it, and the question back whole when it closes.
    EXPECT_TRUE(reveal_box_shown_faults(snaps[0], card).empty())
        << describe("reveal", reveal_box_shown_faults(snaps[0], card));
    EXPECT_TRUE(page_faults(snaps[0], card_question_page(card), &reveal).empty());
    EXPECT_TRUE(page_faults(after_reveal_box, card_question_page(card), nullptr).empty())
        << describe("after the reveal box", page_faults(after_reveal_box, card_question_page(card), nullptr));

    // The answer rewritten from column 4 with the mark in 5-7, and the
    // continue box.
    const Snapshot& answer = snaps[1];
    EXPECT_EQ(answer.text(8, 4, 10), " ==>2. ");
    EXPECT_EQ(answer.attr_at(3, 8), GREY_ON_BLUE);
    EXPECT_EQ(answer.attr_at(4, 8), BLACK_ON_GREEN);
    EXPECT_TRUE(continue_box_shown_faults(answer, card).empty())
        << describe("continue", continue_box_shown_faults(answer, card));
    EXPECT_TRUE(page_faults(answer, card_answer_page(card), &cont).empty())
        << describe("answer", page_faults(answer, card_answer_page(card), &cont));
    EXPECT_TRUE(green_bar_faults(answer, card, {{4, 8}}).empty())
        << describe("answer", green_bar_faults(answer, card, {{4, 8}}));
}

TEST(Princ1Program, OnlyTheFirstRowOfCardTwentyFourTurnsGreen) {
    ASSERT_EQ(run_whole_program(), 0);
    const Snapshot& answer = script_snapshots().at(48);
    EXPECT_EQ(answer.text(13, 5, 18), "   ==>3.  With");
    EXPECT_EQ(answer.attr_at(5, 13), BLACK_ON_GREEN);
    for (int column = 4; column <= 77; ++column) EXPECT_EQ(answer.attr_at(column, 14), GREY_ON_BLUE) << column;
}

TEST(Princ1Program, MouseClicksAloneTakeItToTheEnd) {
    script_reset();
    for (int box = 0; box < 51; ++box) script_click_left();
    ASSERT_EQ(run_program([] { run_flash_card_module(princ1_bank()); }), 0);
    const FlashCard& last = card_number(25);
    const Snapshot& shot = script_snapshots().back();
    EXPECT_TRUE(continue_box_shown_faults(shot, last).empty())
        << describe("card 25", continue_box_shown_faults(shot, last));
    EXPECT_TRUE(green_bar_faults(shot, last, {{5, 10}, {5, 11}}).empty())
        << describe("card 25", green_bar_faults(shot, last, {{5, 10}, {5, 11}}));
}
