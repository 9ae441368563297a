// A topic program and its questions: the question screen, a pick menu of
// the choices with a redraw item and an assist item, the explanation screen
// for a wrong choice, and the correct box. A question ends only on Enter on
// its finishing item, confirmed (for a right choice) by Enter on that box.
#include "topic.h"

#include "flashcard.h"
#include "popwin.h"

int question_item(const TopicQuestion& q) { return q.choice_count + 1; }
int assist_item(const TopicQuestion& q) { return q.assist_item_label.empty() ? 0 : q.choice_count + 2; }
int exit_item(const TopicQuestion& q) {
    if (q.exit_item_label.empty()) return 0;
    return q.choice_count + (q.assist_item_label.empty() ? 2 : 3);
}
int item_count(const TopicQuestion& q) {
    return q.choice_count + 1 + (q.assist_item_label.empty() ? 0 : 1) + (q.exit_item_label.empty() ? 0 : 1);
}
int finishing_item(const TopicQuestion& q) { return q.right_choice != 0 ? q.right_choice : exit_item(q); }

void draw_question_screen(const TopicQuestion& q) {
    sound_rise();
    write_screen(q.question_screen);
}

void draw_explanation_screen(const TopicQuestion& q) {
    q.explanation_sound();
    write_screen(q.explanation_screen);
}

void ask_question(const TopicQuestion& q) {
    menu_choice = 1;
    for (;;) {
        for (int i = 0; i < q.choice_count; ++i) set_menu_item(i + 1, q.choices[size_t(i)]);
        set_menu_item(question_item(q), q.question_item_label);
        if (assist_item(q)) set_menu_item(assist_item(q), q.assist_item_label);
        if (exit_item(q)) set_menu_item(exit_item(q), q.exit_item_label);

        pick_menu(q.menu_x, q.menu_y);

        // Each test stands on its own; no action changes menu_choice, so
        // exactly one runs (none for the exit item).
        if (last_key == KEY_ENTER) {
            const int item = menu_choice;
            if (item <= q.choice_count && item == q.right_choice) show_correct_box();
            if (item == question_item(q)) draw_question_screen(q);
            if ((item <= q.choice_count && item != q.right_choice) || item == assist_item(q))
                draw_explanation_screen(q);
        }
        if (last_key == KEY_ENTER && menu_choice == finishing_item(q)) return;
    }
}

void run_topic_module(const TopicModule& module) {
    popwin_init();
    draw_title_frame(MODULE_PROMPT);
    show_intro_box(module.title, "Module", 4);
    for (const TopicQuestion& q : module.questions) {
        draw_question_screen(q);
        ask_question(q);
    }
    close_down();
}
