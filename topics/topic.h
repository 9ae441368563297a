// Topic quiz programs: the question record, a program's bank, the question
// and explanation screens, the answer loop and the correct box.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "screen_text.h"
#include "popwin.h"

using SoundEffect = void (*)();  // sound_fall or sound_rise

// A question states only what differs from the usual one: the falling
// sweep before its explanation, an "Assist" item, no exit item.
struct TopicQuestion {
    uint8_t number;
    Screen question_screen;       // frame included, choices not
    Screen explanation_screen;
    SoundEffect explanation_sound = sound_fall;
    std::vector<std::string_view> choices;   // menu labels, as shown
    uint8_t choice_count;
    uint8_t right_choice;                    // 0: none (the exit item finishes)
    std::string_view question_item_label;
    std::string_view assist_item_label = "Assist";  // empty: no assist item
    std::string_view exit_item_label = {};          // empty: no exit item
    int16_t menu_x;                          // column or BOX_CENTERED
    int16_t menu_y;
};

struct TopicModule {
    std::string_view title;
    std::vector<TopicQuestion> questions;
};

[[noreturn]] void run_topic_module(const TopicModule& module);

void draw_question_screen(const TopicQuestion& q);
void draw_explanation_screen(const TopicQuestion& q);
void ask_question(const TopicQuestion& q);
// One per program, chosen when it is linked (topics_correct_box or the
// program's own).
void show_correct_box();

// Item numbers of a question's menu (1-based); 0 where the item is absent.
int question_item(const TopicQuestion& q);
int assist_item(const TopicQuestion& q);
int exit_item(const TopicQuestion& q);
int item_count(const TopicQuestion& q);
int finishing_item(const TopicQuestion& q);
